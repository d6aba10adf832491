#pragma once

// A test folder's own singletons on top of the shared Qt Quick test set-up
// (QuickTestSetup.cpp). A source the folder passes to brisko_add_quick_tests
// defines one static object:
//
//     static QuickTestZusatz zusatz([](QQmlEngine *, QObject *eltern) {
//         qmlRegisterSingletonInstance("BriskoTest", 1, 0, "Probe", new Probe(eltern));
//     });
//
// The function runs once the engine exists, after the shared services and
// TestUmgebung were made; objects created with eltern as parent live as long
// as the set-up.

#include <QList>

#include <functional>

class QObject;
class QQmlEngine;

class QuickTestZusatz
{
public:
    using Funktion = std::function<void(QQmlEngine *engine, QObject *eltern)>;

    explicit QuickTestZusatz(Funktion f) { alle().append(std::move(f)); }

    static QList<Funktion> &alle()
    {
        static QList<Funktion> liste;
        return liste;
    }
};
