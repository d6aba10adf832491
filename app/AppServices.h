#pragma once

#include <QString>

#include <memory>

class TAppCtrl;
class TDatenLock;
class TDialogServiceQml;
class TFunkgeraet;
class TFileBaseObj;
class TLogbuch;
class TLogeingamFkt;
class TProtObj;
class TRotor;
class TScreenObj;
class TSicherungen;
class TStationsDaten;
class TSicherungenCtrl;
class TTetheringObj;
class TWebObj;
class Thauptwin;
class ToBaender;
class ToDates;
class ToMessages;
class ToModi;
class ToSetups;
class ToStrings;
class ToWinskal;

// Owns the program's service singletons and is the one place of their start
// order: ToStrings, ToDates, TFileBaseObj, ToSetups (then the data directory
// lock), ToBaender, ToMessages, TScreenObj, TAppCtrl, TProtObj, ToWinskal,
// TWebObj, TTetheringObj, ToModi, TLogeingamFkt, the logbook store
// (TLogbuch, reached through oLogbuch()), its backups, TFunkgeraet, TRotor;
// with erstelleFenster() the QML dialog service and the main window
// controller Thauptwin. They are
// deleted in the reverse order, so that every service can rely on the ones
// created before it for its whole lifetime. The program and the user
// interface tests both start through this class.
//
// Right after the settings object has found the data directory, the data
// directory is locked: a second Brisko on the same folder would overwrite the
// logbook behind the first one's back.
//
// The station data of the field (TStationsDaten: countries, call
// suggestions, DOKs) load on a worker thread. With the folder free, the
// logbook's backups (TSicherungen) start: a backup at start on a worker
// thread, and a backup before the first write of each day. The loading of
// the station data and the backup at start are the background work: at once
// (Hintergrund::Sofort) or, in the program, after the window's first frame,
// so that they do not compete with the start. Then the radio and the rotator (BRISKO.conf
// [Funkgeraet], [Rotor]), each polled on a thread of its own; a device set to
// model 0 does nothing.
class AppServices
{
public:
    // When the background work starts: the backup at start, the station
    // data, the call index and the worked countries.
    enum class Hintergrund {
        Sofort, // at once (tests and tools)
        Spaeter // when starteHintergrund() is called (the program: after its first frame)
    };
    // Finds the data directory as the program does (ToSetups()).
    explicit AppServices(Hintergrund hintergrund = Hintergrund::Sofort);
    // Works on the given data directory (tests and tools).
    explicit AppServices(const QString &datenverzeichnis);
    ~AppServices();

    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    // False when another running Brisko holds the data directory.
    [[nodiscard]] bool datenverzeichnisFrei() const;
    // The German text to show in that case.
    [[nodiscard]] QString sperrMeldung() const;
    // The logbook's backups; null when the data directory is not free.
    [[nodiscard]] TSicherungen *sicherungen() const { return m_sicherungen.get(); }
    [[nodiscard]] TStationsDaten *stationsDaten() const { return m_stationsDaten.get(); }

    // The window's part, made once the data directory is known to be free:
    // the QML dialog service (the messages show through it from now on), the
    // backups screen's controller and the main window controller. Call it before the QML engine exists.
    void erstelleFenster();
    // Starts the background work held by Hintergrund::Spaeter (once).
    void starteHintergrund();

private:
    void erstelle(const QString *datenverzeichnis);
    bool m_hintergrundLaeuft = false;

    // In start order: members are destroyed in reverse.
    std::unique_ptr<ToStrings> m_strings;
    std::unique_ptr<ToDates> m_dates;
    std::unique_ptr<TFileBaseObj> m_fileBase;
    std::unique_ptr<ToSetups> m_setups;
    std::unique_ptr<TDatenLock> m_sperre;
    bool m_frei = false;
    std::unique_ptr<ToBaender> m_baender;
    std::unique_ptr<ToMessages> m_messages;
    std::unique_ptr<TScreenObj> m_screen;
    std::unique_ptr<TAppCtrl> m_appCtrl;
    std::unique_ptr<TProtObj> m_prot;
    std::unique_ptr<ToWinskal> m_winskal;
    std::unique_ptr<TWebObj> m_web;
    std::unique_ptr<TTetheringObj> m_tethering;
    std::unique_ptr<ToModi> m_modi;
    std::unique_ptr<TLogeingamFkt> m_logeingamFkt;
    std::unique_ptr<TLogbuch> m_logbuch;
    std::unique_ptr<TSicherungen> m_sicherungen;
    std::unique_ptr<TStationsDaten> m_stationsDaten;
    std::unique_ptr<TFunkgeraet> m_funkgeraet;
    std::unique_ptr<TRotor> m_rotor;
    std::unique_ptr<TDialogServiceQml> m_dialoge;
    std::unique_ptr<TSicherungenCtrl> m_sicherungenCtrl;
    std::unique_ptr<Thauptwin> m_hauptwin;
};
