#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

// The DOK of German stations from WAG_call_history.txt ("CALL,DOK" a line,
// '#' lines are comments, a call without DOK is left out). Read-only after
// loading: one instance may be shared between threads.
class TDOKVerlauf
{
public:
    bool LeseText(QByteArrayView text);
    bool LeseDatei(const QString &pfad, QString *fehler = nullptr);

    // The DOK of the call, else of its base call (TLaenderDatei::Basisruf);
    // empty when the file has none.
    [[nodiscard]] QString DOK(QStringView call) const;
    [[nodiscard]] int Anzahl() const { return int(m_dok.size()); }

private:
    QHash<QString, QString> m_dok;
};
