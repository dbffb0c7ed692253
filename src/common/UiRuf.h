#pragma once
// How model code calls a hook of a panel: an empty hook does nothing and gives
// its result type's default (false, 0, an empty text), so code runs the same
// in tests and before the panel exists.

#include <functional>
#include <type_traits>
#include <utility>

template <typename R, typename... P, typename... A>
inline R UiRuf(const std::function<R(P...)> &f, A &&...a)
{
    if (f)
        return f(std::forward<A>(a)...);
    if constexpr (!std::is_void_v<R>)
        return R{};
}

// Adds a part to a hook that several panels serve (one display fills controls
// on several pages): the parts installed before run first. Each panel appends
// its own part; none replaces another's.
template <typename... P>
inline void HakenAnhaengen(std::function<void(P...)> &haken, std::function<void(P...)> teil)
{
    if (!haken) {
        haken = std::move(teil);
        return;
    }
    haken = [vorher = std::move(haken), teil = std::move(teil)](P... a) {
        vorher(a...);
        teil(a...);
    };
}
