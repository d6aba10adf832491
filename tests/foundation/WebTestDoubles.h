/*
 * Test doubles that replace the web object's outside effects with lists a test can read
 * afterwards. Public fields decide what each call reports back, so a test scripts success, failure
 * or a throw before acting.
 */
#pragma once

// Recording doubles for the web object's seams: the shell hand-over, the
// command runner and the user side (notices, clipboard).

#include "CommandRunner.h"
#include "ShellOpener.h"
#include "TWebObj.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <stdexcept>

class RecordingOpener : public ShellOpener
{
public:
    bool open(const QString &target) override
    {
        // The target is recorded before the throw, so a test can still check what was asked when
        // opening fails with an exception.
        targets << target;
        if (wirft)
            throw std::runtime_error("no browser");
        return antwort;
    }
    QStringList targets;
    bool antwort = true;
    bool wirft = false;
};

class ScriptedRunner : public CommandRunner
{
public:
    struct Aufruf
    {
        QString program;
        QStringList arguments;
    };
    bool run(const QString &program, const QStringList &arguments, int timeoutMs, QString &output) override
    {
        // The limit is ignored: run() returns at once with ausgabe as output and laeuft as result.
        Q_UNUSED(timeoutMs)
        runs << Aufruf{program, arguments};
        output = ausgabe;
        return laeuft;
    }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        detached << Aufruf{program, arguments};
        return startet;
    }
    QString ausgabe; // what run() prints
    bool laeuft = true; // what run() returns
    bool startet = true; // what startDetached() returns
    QList<Aufruf> runs;
    QList<Aufruf> detached;
};

class RecordingOberflaeche : public TWebObj::Oberflaeche
{
public:
    struct Meldung
    {
        QString art, caption, ueberschrift, text;
    };
    void Hinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis) override
    {
        // Both notice kinds go into one list tagged by art, so tests can check the order of
        // Hinweis and Weiter calls together.
        meldungen << Meldung{QStringLiteral("Hinweis"), caption, ueberschrift, hinweis};
    }
    void Weiter(const QString &caption, const QString &ueberschrift, const QString &hinweis) override
    {
        meldungen << Meldung{QStringLiteral("Weiter"), caption, ueberschrift, hinweis};
    }
    void Zwischenablage(const QStringList &dateien) override { ablage << dateien; }
    QList<Meldung> meldungen;
    QList<QStringList> ablage;
};

// Keeps the raw protocol lines the web object composes.
class ProtokollWeb : public TWebObj
{
public:
    void ProtZeile(const QString &s, bool erzwingen = false) override
    {
        zeilen << s;
        // Passing the line on keeps the base class behaviour. The copy in zeilen is kept whether
        // or not erzwingen is set.
        TWebObj::ProtZeile(s, erzwingen);
    }
    QStringList zeilen;
};
