#pragma once
// The path keeps its lines, arcs and vertices in lists of objects; these let the
// contour calculation reach an element and add a new one the same way whether a
// list holds the objects themselves or shared pointers to them.

#include <cstddef>
#include <memory>
#include <type_traits>

template <class T> struct IstSharedPtr : std::false_type
{
};
template <class T> struct IstSharedPtr<std::shared_ptr<T>> : std::true_type
{
};

template <class T>
    requires(!IstSharedPtr<std::remove_cv_t<T>>::value)
T &Obj(T &t)
{
    return t;
}

template <class T> T &Obj(const std::shared_ptr<T> &p)
{
    return *p;
}

template <class T> T NeuesElement()
{
    if constexpr (IstSharedPtr<T>::value)
        return std::make_shared<typename T::element_type>();
    else
        return T{};
}

// Empties the list and fills it with n new elements.
template <class V> void NeueListe(V &v, std::size_t n)
{
    v.clear();
    v.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        v.push_back(NeuesElement<typename V::value_type>());
}

// Appends a new element and returns it.
template <class V> auto &Anhaengen(V &v)
{
    v.push_back(NeuesElement<typename V::value_type>());
    return Obj(v.back());
}

// Appends a copy of the object o.
template <class V, class T> void AnhaengenKopie(V &v, const T &o)
{
    if constexpr (IstSharedPtr<typename V::value_type>::value)
        v.push_back(std::make_shared<T>(o));
    else
        v.push_back(o);
}

// Appends an element that already is a shared pointer.
template <class V, class T> void AnhaengenPtr(V &v, const std::shared_ptr<T> &p)
{
    if constexpr (IstSharedPtr<typename V::value_type>::value)
        v.push_back(p);
    else
        v.push_back(*p);
}
