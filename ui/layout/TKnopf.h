#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// State of one button or label of the window that the controllers drive
// (text, shown, enabled). The QML item with the same objectName binds to it,
// so the rules can be tested without a window.
class TKnopf : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the window controllers")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool sichtbar READ sichtbar WRITE setSichtbar NOTIFY sichtbarChanged)
    Q_PROPERTY(bool aktiv READ aktiv WRITE setAktiv NOTIFY aktivChanged)
public:
    explicit TKnopf(const QString &name, QObject *parent = nullptr, const QString &text = {}, bool sichtbar = false);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &t);
    [[nodiscard]] bool sichtbar() const { return m_sichtbar; }
    void setSichtbar(bool v);
    [[nodiscard]] bool aktiv() const { return m_aktiv; }
    void setAktiv(bool a);

Q_SIGNALS:
    void textChanged();
    void sichtbarChanged();
    void aktivChanged();

private:
    QString m_text;
    bool m_sichtbar = false;
    bool m_aktiv = true;
};
