/*
 * Test double of the entry host: every call appends a line to a list or sets a field that the test
 * reads afterwards, and LayoutHauptBreite reports the width the test sets in breite.
 */
#pragma once

#include "TQSOEingabeHost.h"

#include <QStringList>

#include <deque>

// Records what the entry rules ask of the window; questions are answered
// from a script (no script: the question stays open, the answer is kept).
class EingabeHostDouble : public TQSOEingabeHost
{
public:
    void Hinweis(const QString &ueberschrift, const QString &hinweis) override
    {
        hinweise << ueberschrift + QStringLiteral(" | ") + hinweis;
    }
    void Gespeichert(const QString &ueberschrift, const QString &text) override
    {
        gespeichert << ueberschrift + QStringLiteral(" | ") + text;
    }
    void JaNeinFrage(const QString &ueberschrift, const QString &frage, bool vorgabe,
                     std::function<void(int)> antwort) override
    {
        fragen << ueberschrift + QStringLiteral(" | ") + frage;
        // vorgaben keeps each question's default in the same order as fragen.
        vorgaben << vorgabe;
        // Without a scripted answer the callback waits in offen for the test to call; a later
        // unanswered question replaces it.
        if (antworten.empty()) {
            offen = std::move(antwort);
            return;
        }
        // Scripted answers are used first in, first out.
        const int a = antworten.front();
        antworten.pop_front();
        antwort(a);
    }
    void HideAll() override { ablauf << QStringLiteral("HideAll"); }
    void StartQSOListe() override { ablauf << QStringLiteral("StartQSOListe"); }
    void ShowEigDaten() override { ablauf << QStringLiteral("ShowEigDaten"); }
    void ToolBtns(const QString &s1, const QString &s2) override
    {
        btn1 = s1;
        btn2 = s2;
    }
    void SetToolBtn2Enabled(bool e) override { btn2Enabled = e; }
    double LayoutHauptBreite() const override { return breite; }

    QStringList hinweise;
    QStringList gespeichert;
    QStringList fragen;
    QList<bool> vorgaben;
    QStringList ablauf;
    std::deque<int> antworten;
    std::function<void(int)> offen;
    QString btn1, btn2;
    bool btn2Enabled = false;
    double breite = 660;
};
