#include "UiTestUmgebung.h"

#include "TAppCtrl.h"
#include "TDialogServiceQml.h"
#include "TFileBaseObj.h"
#include "TLogeingamFkt.h"
#include "TProtObj.h"
#include "TScreenObj.h"
#include "TTetheringObj.h"
#include "TWebObj.h"
#include "TextFile.h"
#include "Thauptwin.h"
#include "ToBaender.h"
#include "ToDates.h"
#include "ToMessages.h"
#include "ToModi.h"
#include "ToSetups.h"
#include "ToStrings.h"
#include "ToWinskal.h"

#include <QFile>
#include <QStandardPaths>
#include <QVariantMap>

// The program's start order; members are destroyed in reverse.
struct UiTestUmgebung::Dienste
{
    explicit Dienste(const QString &dir)
        : setups(dir)
    {
    }
    ToStrings strings;
    ToDates dates;
    TFileBaseObj fileBase;
    ToSetups setups;
    ToBaender baender;
    ToMessages messages{nullptr};
    TScreenObj screen{nullptr};
    TAppCtrl appCtrl{nullptr};
    TProtObj prot;
    ToWinskal winskal{nullptr};
    TWebObj web;
    TTetheringObj tethering;
    ToModi modi;
    TLogeingamFkt logeingamFkt;
    TDialogServiceQml dialogeQml{nullptr};
    Thauptwin hauptwin{nullptr};
};

UiTestUmgebung::UiTestUmgebung()
{
    QStandardPaths::setTestModeEnabled(true);
    m_dir = std::make_unique<QTemporaryDir>();
    d = std::make_unique<Dienste>(m_dir->path());
    d->screen.setBildschirmgroesse(QSize(1920, 1080));
    d->messages.setDialogService(&dialoge);
    d->hauptwin.setBeenden([this] {
        ++m_beendet;
        Q_EMIT beendetChanged();
    });
}

UiTestUmgebung::~UiTestUmgebung()
{
    d->messages.setDialogService(nullptr);
}

QString UiTestUmgebung::datenverzeichnis() const
{
    return d->setups.DirDaten();
}

void UiTestUmgebung::antworten(const QVariantList &codes)
{
    for (const QVariant &c : codes)
        dialoge.antworten.append(c.toInt());
}

QStringList UiTestUmgebung::dialogTexte(bool leeren)
{
    QStringList texte;
    for (const auto &a : dialoge.aufrufe)
        texte.append(a.daten.text);
    if (leeren)
        dialoge.aufrufe.clear();
    return texte;
}

QVariantList UiTestUmgebung::dialogListe() const
{
    QVariantList liste;
    for (const auto &a : dialoge.aufrufe) {
        QVariantList knoepfe;
        for (int k : a.daten.knoepfe)
            knoepfe.append(k);
        liste.append(QVariantMap{{QStringLiteral("text"), a.daten.text},
                                 {QStringLiteral("titel"), a.daten.titel},
                                 {QStringLiteral("art"), int(a.daten.art)},
                                 {QStringLiteral("modal"), a.modal},
                                 {QStringLiteral("knoepfe"), knoepfe},
                                 {QStringLiteral("vorgabe"), a.daten.vorgabe},
                                 {QStringLiteral("antwort"), a.antwort}});
    }
    return liste;
}

bool UiTestUmgebung::hinweisBestaetigen(int code)
{
    return dialoge.antworteNichtModal(code);
}

void UiTestUmgebung::echteDialoge(bool echt)
{
    d->messages.setDialogService(echt ? static_cast<TDialogService *>(&d->dialogeQml) : &dialoge);
}

void UiTestUmgebung::bildschirm(int breite, int hoehe)
{
    d->screen.setBildschirmgroesse(QSize(breite, hoehe));
}

bool UiTestUmgebung::schreibeZeilen(const QString &name, const QStringList &zeilen)
{
    return TextFile::write(datenverzeichnis() + name, zeilen);
}

QStringList UiTestUmgebung::leseZeilen(const QString &name) const
{
    return TextFile::read(datenverzeichnis() + name).lines;
}

QString UiTestUmgebung::leseBytes(const QString &name) const
{
    QFile f(datenverzeichnis() + name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll().toHex());
}

bool UiTestUmgebung::dateiVorhanden(const QString &name) const
{
    return QFile::exists(datenverzeichnis() + name);
}

bool UiTestUmgebung::entferneDatei(const QString &name)
{
    return QFile::remove(datenverzeichnis() + name);
}

bool UiTestUmgebung::kopiereHerein(const QString &quelle, const QString &name)
{
    QFile::remove(datenverzeichnis() + name);
    return QFile::copy(quelle, datenverzeichnis() + name);
}

QString UiTestUmgebung::umgebung(const QString &variable) const
{
    return qEnvironmentVariable(variable.toLocal8Bit().constData());
}
