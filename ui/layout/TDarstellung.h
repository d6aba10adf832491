#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How the screens look on this machine: the night theme ("Nachtmodus"),
// kept in BRISKO.conf under [Darstellung]. The colours of both themes are
// in Stil.qml, which follows `nachtmodus`.
//
// Large text: `schriftFaktor` scales every text and the heights of bars,
// fields and rows (Stil.qml). It follows the desktop's font size (see
// FaktorAusSystemschrift) and changes with it at run time, unless
// BRISKO.conf [Darstellung] Schriftgroesse (percent, 100 ... 150) sets it.
class TDarstellung : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool nachtmodus READ nachtmodus WRITE setNachtmodus NOTIFY nachtmodusChanged)
    // Written for this run only (tests, a look at large text); never kept.
    Q_PROPERTY(double schriftFaktor READ schriftFaktor WRITE setSchriftFaktor NOTIFY schriftFaktorChanged)

public:
    explicit TDarstellung(QObject *parent = nullptr);

    [[nodiscard]] bool nachtmodus() const { return m_nachtmodus; }
    // Switches the theme and keeps the choice (a failed write keeps the
    // theme for this run and is logged).
    void setNachtmodus(bool an);

    [[nodiscard]] double schriftFaktor() const { return m_schriftFaktor; }
    void setSchriftFaktor(double faktor);

    // The screens are drawn for an 11 pt desktop font at 96 dpi (the
    // largest of the desktops' defaults). The factor is the system font's
    // size in pixels over that, never below 1 (the screens' sizes are the
    // smallest that stay legible and touchable) nor above kGroesster, in
    // steps of 5 %. Above 150 % the titles of a 480-wide entry no longer fit.
    static constexpr double kGroesster = 1.5;
    [[nodiscard]] static double FaktorAusSystemschrift(double punkte, double dpi);
    // BRISKO.conf's Schriftgroesse in percent; 0 when unset or not a number
    // in 100 ... 150.
    [[nodiscard]] static double FaktorAusEinstellung(const QString &prozent);

    // The settings key of the group.
    [[nodiscard]] static QString RegistryKey();

Q_SIGNALS:
    void nachtmodusChanged();
    void schriftFaktorChanged();

protected:
    // The desktop's font changed while the program runs.
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void folgeSystemschrift();

    bool m_nachtmodus = false;
    double m_schriftFaktor = 1.0;
    // Set by BRISKO.conf: the system font is not followed.
    bool m_faktorFest = false;
};
