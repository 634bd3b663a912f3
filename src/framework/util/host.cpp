/*
 * Holds the current host, which is the plain base until Install replaces it and destroys the old
 * one.
 */
#include "framework/util/host.h"

namespace ravlo {
namespace {

std::unique_ptr<Host>& Installed() {
    static std::unique_ptr<Host> host = std::make_unique<Host>();
    return host;
}

}  // namespace

Host& Host::Current() { return *Installed(); }

void Host::Install(std::unique_ptr<Host> host) { Installed() = std::move(host); }

}  // namespace ravlo
