#pragma once

#include "core/uninitializedallocator.h"

#include <vector>

// Allocates the bytes of a whole file, which a read overwrites at once: growing the vector
// leaves its new bytes as they are instead of zero-filling them first, which for a file of a
// gigabyte cost as long as the read itself.
template<class T> using FileBufferAllocator = UninitializedAllocator<T>;

// The bytes of a whole file in memory (the in-memory storage's buffer, or a copy of it).
// Resizing leaves new bytes undefined: write them before they are read.
using FileBuffer = std::vector<char, FileBufferAllocator<char>>;
