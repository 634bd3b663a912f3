// Changes a JSON value into another. Changing bytes alone seldom gets past the parser.
#pragma once

#include "engine/core/json.h"
#include "engine/core/random.h"

// libFuzzer's own change of bytes. Answers the new size.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

namespace ravlo::fuzz {

// One change, somewhere in the document.
void Mutate(engine::Json& document, engine::RandomStream& random);

}  // namespace ravlo::fuzz
