#pragma once

#include <cstddef>
#include <cstdint>

class EditableDataContainer;

// The table every recovery body of the fuzz target is read over: 2,100 rows x 3 columns
// generated once into a temporary file and loaded, so that three row blocks exist.
const EditableDataContainer &recoveryFuzzBaseline();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
