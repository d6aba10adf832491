#pragma once

#include <QJSEngine>

// The body of every QML singleton's create(): QML gets the program's one
// instance of the service T (a TSingleton), which C++ made and keeps; marked
// C++-owned so that the engine never deletes it.
template<typename T>
T *qmlSingleton()
{
    T &dienst = T::dienst();
    QJSEngine::setObjectOwnership(&dienst, QJSEngine::CppOwnership);
    return &dienst;
}
