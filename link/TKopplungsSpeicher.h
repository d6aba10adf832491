#pragma once

#include <QByteArray>
#include <QString>

// A pairing kept on disk: the 128-bit key and the id of a peer (the app keeps
// the key it was given and the id of the PC it paired with; tarvane-peer keeps
// its own key and id). One small file, readable and writable by its owner
// only (0600), always rewritten whole.
class TKopplungsSpeicher
{
public:
    explicit TKopplungsSpeicher(const QString &pfad)
        : m_pfad(pfad)
    { }

    [[nodiscard]] QString pfad() const { return m_pfad; }
    // False when the file is missing or holds no valid key (then nothing is kept).
    bool laden();
    // Writes key and id; false with the reason in fehler.
    bool speichern(QString *fehler = nullptr);
    // Forgets key and id and removes the file.
    bool loeschen();

    [[nodiscard]] bool hatSchluessel() const { return m_schluessel.size() == 16; }
    [[nodiscard]] QByteArray schluessel() const { return m_schluessel; }
    void setSchluessel(const QByteArray &k) { m_schluessel = k; }
    [[nodiscard]] QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

private:
    QString m_pfad;
    QByteArray m_schluessel;
    QString m_id;
};
