#include "UiTestUmgebung.h"

#include "AppServices.h"
#include "FreierPort.h"
#include "RegistryStore.h"
#include "TDialogServiceQml.h"
#include "TScreenObj.h"
#include "TSicherungen.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"
#include "TextFile.h"
#include "Thauptwin.h"
#include "ToMessages.h"
#include "ToSetups.h"

#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QVariantMap>

// The services start as in the program (AppServices), in a temporary data
// directory, with the window's part; the dialogs go to the scripted double.
UiTestUmgebung::UiTestUmgebung()
{
    QStandardPaths::setTestModeEnabled(true);
    m_dir = std::make_unique<QTemporaryDir>();
    // Settings a test changes (the night theme) stay in its own folder.
    RegistryStore::setScopeDirs(m_dir->filePath(QStringLiteral("config")), m_dir->filePath(QStringLiteral("xdg")));
    d = std::make_unique<AppServices>(m_dir->path());
    // The start's backup runs in the background; a test that writes the
    // logbook first would race it over which one backs up the day.
    if (d->sicherungen())
        d->sicherungen()->Warte();
    d->erstelleFenster();
    oScreen().setBildschirmgroesse(QSize(1920, 1080));
    oMessages().setDialogService(&dialoge);
    oHauptwin().setBeenden([this] {
        ++m_beendet;
        Q_EMIT beendetChanged();
    });
}

// AppServices takes the dialog service off its own ToMessages before anything
// goes. (A test that replaces its set-up makes the new one first: the
// registered services are then the new set's, not this one's.)
UiTestUmgebung::~UiTestUmgebung()
{
    d.reset();
    RegistryStore::setScopeDirs(QString(), QString());
}

QString UiTestUmgebung::datenverzeichnis() const
{
    return oSetups().DirDaten();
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

QStringList UiTestUmgebung::kurzmeldungen(bool leeren)
{
    const QStringList k = dialoge.kurzmeldungen;
    if (leeren)
        dialoge.kurzmeldungen.clear();
    return k;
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
    oMessages().setDialogService(echt ? static_cast<TDialogService *>(&TDialogServiceQml::dienst()) : &dialoge);
}

void UiTestUmgebung::bildschirm(int breite, int hoehe)
{
    oScreen().setBildschirmgroesse(QSize(breite, hoehe));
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

void UiTestUmgebung::linkAufLoopback(quint16 port)
{
    TTetheringObj &link = oTethering();
    link.setIntervalle(300, 200, 200, 200, 1500);
    link.setIstOnline([] { return true; });
    TTetheringManager &m = *link.TetheringManager1();
    m.setDiscoveryPort(port);
    m.setDatagramSender([&m](const QByteArray &d, const QHostAddress &ziel, quint16 p, bool rundruf) {
        return !rundruf && ziel.isLoopback() && m.sendeDirekt(d, ziel, p);
    });
    ToSetupApp a = oSetups().GetApp();
    a.PC_IP = QStringLiteral("127.0.0.1");
    oSetups().setApp(a);
}

quint16 UiTestUmgebung::freierPort()
{
    return TestSupport::freierPort();
}
