#pragma once

// The program's services a test needs, made in the order given (the
// program's start order: each one's prerequisites first) and ended in
// reverse, as AppServices does for the whole program:
//
//     TestDienste<ToStrings, ToDates, TFileBaseObj> dienste;
//
// Arguments given to the constructor go to every service that can be made
// from them, the others are made without; so services on the data folder
// (ToSetups, TVorgabewerte) take their place in the start order too:
//
//     TestDienste<ToStrings, ToDates, TFileBaseObj, ToSetups, TWebObj> dienste{ordner};
//
// The test reaches them through their accessors (oDates()) or
// dienste.get<ToDates>().

#include <type_traits>

namespace TestDiensteDetail {
// A prvalue, so services that can be neither copied nor moved are made in place.
template<class T, class... A>
T mache(const A &...args)
{
    if constexpr (sizeof...(A) > 0 && std::is_constructible_v<T, const A &...>)
        return T(args...);
    else
        return T();
}
} // namespace TestDiensteDetail

template<class... D>
class TestDienste
{
public:
    template<class... A>
    explicit TestDienste(const A &...)
    { }
};

template<class Erster, class... Rest>
class TestDienste<Erster, Rest...>
{
public:
    TestDienste()
        : m_erster()
        , m_rest()
    { }

    template<class... A>
    explicit TestDienste(const A &...args)
        : m_erster(TestDiensteDetail::mache<Erster>(args...))
        , m_rest(args...)
    { }

    template<class T>
    T &get()
    {
        if constexpr (std::is_same_v<T, Erster>)
            return m_erster;
        else
            return m_rest.template get<T>();
    }

private:
    // Members are made in declaration order: this one, then the rest.
    Erster m_erster;
    TestDienste<Rest...> m_rest;
};
