#pragma once

// Sizes of a suite's generated tables and random rounds under the sanitizers, which run the
// loaders and the edits ten to twenty times slower: there a suite takes the smaller size, runs
// every case all the same, and the plain build keeps the full size.
namespace SanitizedSizes {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif
#else
inline constexpr bool sanitized = false;
#endif

// plain in a plain build, sanitizedSize under a sanitizer.
template<typename T> constexpr T pick(T plain, T sanitizedSize)
{
    return sanitized ? sanitizedSize : plain;
}

} // namespace SanitizedSizes
