// The families of cases; docs/performance.md says what each is held to.
#pragma once

namespace ravlo::bench {

// The start and the changes of scene, at the game's own pace and drawn.
void AddLoadCases();
// The longest frame of each demanding moment, without drawing.
void AddWorstCases();
void AddMemoryCases();
// A steady frame, without drawing.
void AddFrameCases();
void AddDrawCases();

}  // namespace ravlo::bench
