#pragma once

#include <cstddef>

// The entry of `values` paired with the first entry of `keys` equal to `key`,
// or `otherwise` when none is. The two arrays run in parallel; one of them
// may be a letter array that also carries its NUL terminator, which is no
// entry and is never compared or returned.
template <class Key, std::size_t K, class Value, std::size_t V, class Probe, class Result>
Result pairedOr(const Key (&keys)[K], const Value (&values)[V], const Probe& key, Result otherwise)
{
    constexpr std::size_t count = K < V ? K : V;
    static_assert(count > 0 && (K == V || K == V + 1 || V == K + 1), "the arrays must run in parallel");
    for (std::size_t i = 0; i < count; ++i)
        if (key == keys[i])
            return Result(values[i]);
    return otherwise;
}

// As pairedOr, falling back to the first value.
template <class Key, std::size_t K, class Value, std::size_t V>
Value pairedOrFirst(const Key (&keys)[K], const Value (&values)[V], const Key& key)
{
    return pairedOr(keys, values, key, values[0]);
}
