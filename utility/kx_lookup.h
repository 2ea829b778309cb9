#pragma once

#include <cstddef>

// The entry of `values` paired with the first entry of `keys` equal to `key`,
// or the first value when none is. The two arrays run in parallel; one of
// them may be a letter array that also carries its NUL terminator, which is
// no entry and is never compared or returned.
template <class Key, std::size_t K, class Value, std::size_t V>
Value pairedOrFirst(const Key (&keys)[K], const Value (&values)[V], const Key& key)
{
    constexpr std::size_t count = K < V ? K : V;
    static_assert(count > 0 && (K == V || K == V + 1 || V == K + 1), "the arrays must run in parallel");
    for (std::size_t i = 0; i < count; ++i)
        if (keys[i] == key)
            return values[i];
    return values[0];
}
