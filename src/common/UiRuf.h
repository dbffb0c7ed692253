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
