/*
 * Each setter stores and signals only a changed value, so bindings skip equal writes; the QML item
 * finds its state by the object name the constructor sets.
 */
#include "TKnopf.h"

TKnopf::TKnopf(const QString &name, QObject *parent, const QString &text, bool sichtbar)
    : QObject(parent)
    , m_text(text)
    , m_sichtbar(sichtbar)
{
    setObjectName(name);
}

void TKnopf::setText(const QString &t)
{
    if (t == m_text)
        return;
    m_text = t;
    Q_EMIT textChanged();
}

void TKnopf::setSichtbar(bool v)
{
    if (v == m_sichtbar)
        return;
    m_sichtbar = v;
    Q_EMIT sichtbarChanged();
}

void TKnopf::setAktiv(bool a)
{
    if (a == m_aktiv)
        return;
    m_aktiv = a;
    Q_EMIT aktivChanged();
}
