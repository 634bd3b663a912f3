// What a player can tell about an element of the canvas.
#pragma once

#include <optional>
#include <string>

#include "drive/checks.h"
#include "drive/path.h"

namespace ravlo::drive {

Verdict IsShown(engine::Object& element);
Verdict IsHidden(engine::Object& element);
// Shown, but a tap on its centre would land on something else.
Verdict IsCovered(engine::Object& element);
Verdict IsTappable(engine::Object& element);

// The verdict on the object at `path`; it never holds when there is none.
Verdict JudgeAt(const Path& path, Verdict (*judge)(engine::Object&));

// Everything that listens to the pointer and that a tap would reach now.
std::vector<engine::Object*> TappableWidgets();

engine::Vec2 CenterOf(const engine::Object& element);

std::optional<std::string> OwnText(const engine::Object& element);
// Its own text, or else the first that is shown below it, so that a button reads as its caption.
std::optional<std::string> TextIn(const engine::Object& element);

}  // namespace ravlo::drive
