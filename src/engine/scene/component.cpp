/*
 * Takes a component through its life and keeps it on the rosters of its steps while it runs.
 * Create, SetEnabled and End change its flags, Refresh turns those flags into running or not, and
 * Run walks a roster to call one hook on each member.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct Rosters : std::array<Roster<Component>, StepCount> {};

void RunEach(Step step, void (Component::*method)()) {
    Component::Taking(step).ForEach([method](Component& each) { Guarded(each, [&] { (each.*method)(); }); });
}

}  // namespace

std::string Component::Describe() const { return self ? self->Describe() : Tracked::Describe(); }

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Destroy() { Object::Doom(*this); }

Roster<Component>& Component::Taking(Step step) { return Lasting<Rosters>()[static_cast<size_t>(step)]; }

void Component::Run(Step step) {
    if (step == Step::Update) RunEach(step, &Component::OnUpdate);
    if (step == Step::LateUpdate) RunEach(step, &Component::OnLateUpdate);
    if (step == Step::FixedStep) RunEach(step, &Component::OnFixedStep);
    // What a first-frame step makes has its own in the same frame.
    while (step == Step::FirstFrame && Taking(step).Size() > 0) RunEach(step, &Component::RunFirstFrame);
}

void Component::Join(Step step) { Taking(step).Join(*this, seats[static_cast<size_t>(step)]); }

void Component::JoinSteps() {
    if (Takes(Step::Contact)) Join(Step::Contact);
    // Until its first frame has run it waits on this roster, and RunFirstFrame calls back here for
    // the other steps.
    if (!hadFirstFrame && Takes(Step::FirstFrame)) return Join(Step::FirstFrame);
    for (const Step step : {Step::Update, Step::LateUpdate, Step::FixedStep}) {
        if (Takes(step)) Join(step);
    }
}

void Component::RunFirstFrame() {
    // Leaves before the hook, so that the loop in Run can reach an empty roster even if
    // OnFirstFrame throws.
    Taking(Step::FirstFrame).Leave(seats[static_cast<size_t>(Step::FirstFrame)]);
    hadFirstFrame = true;
    JoinSteps();
    OnFirstFrame();
}

void Component::Create() {
    if (created || ended) return;
    Guarded(this, [this] {
        // Set before the hook, since the walk in CreateComponents may start over and reach this
        // one again.
        created = true;
        OnCreate();
    });
}

void Component::Refresh() {
    const bool shouldRun = created && enabled && !ended && self->IsActive();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        JoinSteps();
    } else {
        // Moved has no seat, so the loop stops short of it; Object::ReportMove checks running
        // instead.
        for (size_t step = 0; step < seats.size(); ++step) Taking(static_cast<Step>(step)).Leave(seats[step]);
    }
    Guarded(this, [this] { running ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (ended) return;
    // Set before Refresh, which then stops a running component, so OnDisable comes before
    // OnDestroy.
    ended = true;
    Refresh();
    if (created) Guarded(this, [this] { OnDestroy(); });
}

}  // namespace engine
