#pragma once

// Asks for the cache line at address. A function whose only effect is to prefetch reads to GCC
// as one without effects, and its calls were dropped with every prefetch in them: the empty
// volatile asm is an effect it keeps.
inline void askFor(const void *address)
{
    __builtin_prefetch(address);
    asm volatile("");
}
