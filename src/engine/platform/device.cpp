#include "engine/platform/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/lasting.h"

namespace engine::Device {
namespace {

std::optional<int> quitStatus;
volatile std::sig_atomic_t signalled = 0;

void NoteSignal(int /*signal*/) { signalled = 1; }

bool ReachesBeyondThisMachine(const ifaddrs& interface) {
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING))
        return false;
    return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

std::string MachineName() {
    std::string name;
    if (!(std::ifstream("/etc/machine-id") >> name)) std::ifstream("/proc/sys/kernel/hostname") >> name;
    return name;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw Error("there is no home folder to keep the saved data in");
}

}  // namespace

DeviceFacts& Facts() { return Lasting<DeviceFacts>(); }

DisplaySettings& Display() { return Lasting<DisplaySettings>(); }

bool IsOnline() {
    if (Facts().online) return *Facts().online;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool online = false;
    for (const ifaddrs* each = interfaces; each && !online; each = each->ifa_next)
        online = ReachesBeyondThisMachine(*each);
    freeifaddrs(interfaces);
    return online;
}

// Salted digests, because the machine's own id is not meant to leave it.
std::string UniqueId() {
    const std::string machine = MachineName();
    const std::hash<std::string> digest;
    return fmt::format("{:016x}{:016x}", digest("device:" + machine), digest(machine + ":device"));
}

std::string UserDataFolder(const std::string& name) {
    // The XDG rules say to ignore a relative path.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    return (dataHome && dataHome[0] == '/' ? dataHome : HomeFolder() + "/.local/share") + "/" + name;
}

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

void Quit(int status) {
    if (!quitStatus) quitStatus = status;
}

void QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = NoteSignal;
    // Start-up reads many files, and none of those reads should fail for a signal.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
        sigaddset(&ending, signal);
    }
    // The program that started this one may have held them back until now; one that came meanwhile arrives here.
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

std::optional<int> QuitStatus() {
    if (signalled) Quit();
    return quitStatus;
}

}  // namespace engine::Device
