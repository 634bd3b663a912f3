// An ordered list of things that come and go often: joining and leaving cost no search, and both are safe while the
// list is being walked.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A member's place in one roster. It must leave the roster before it is destroyed.
class Seat {
public:
    Seat() = default;
    // A copy of a member is not on the roster.
    Seat(const Seat&) {}
    Seat& operator=(const Seat&) = delete;

    bool IsTaken() const { return index != None; }

private:
    template <class T>
    friend class Roster;

    static constexpr uint32_t None = UINT32_MAX;
    uint32_t index = None;
};

template <class T>
class Roster {
public:
    void Join(T& member, Seat& seat) {
        if (seat.IsTaken()) return;
        if (walks == 0 && gaps > entries.size() / 2) CloseGaps();
        seat.index = static_cast<uint32_t>(entries.size());
        entries.push_back({&member, &seat});
    }

    void Leave(Seat& seat) {
        if (!seat.IsTaken()) return;
        entries[seat.index] = {};
        seat.index = Seat::None;
        ++gaps;
    }

    size_t Size() const { return entries.size() - gaps; }

    // The first member for which `test` holds, or null. Those who join meanwhile are not visited.
    template <class Test>
    T* Find(Test&& test) {
        if (walks == 0 && gaps > entries.size() / 2) CloseGaps();
        const Walk walk(walks);
        for (size_t i = 0, end = entries.size(); i < end; ++i) {
            T* member = entries[i].member;
            if (member && test(*member)) return member;
        }
        return nullptr;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        Find([&](T& member) {
            visit(member);
            return false;
        });
    }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };

    struct Walk {
        explicit Walk(int& count) : count(++count) {}
        ~Walk() { --count; }
        int& count;
    };

    void CloseGaps() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (uint32_t i = 0; i < entries.size(); ++i) entries[i].seat->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    size_t gaps = 0;
    int walks = 0;
};

}  // namespace engine
