#pragma once

// The program's services a test needs, made in the order given (the
// program's start order: each one's prerequisites first) and ended in
// reverse, as AppServices does for the whole program:
//
//     TestDienste<ToStrings, ToDates, TFileBaseObj> dienste;
//
// The test reaches them through their accessors (oDates()) or
// dienste.get<ToDates>(). Services that take arguments (ToSetups,
// TVorgabewerte) stay the test's own members.

#include <type_traits>

template<class... D>
class TestDienste
{ };

template<class Erster, class... Rest>
class TestDienste<Erster, Rest...>
{
public:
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
