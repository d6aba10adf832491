#pragma once

#include <QString>
#include <QUrl>

// "Open this with the desktop's default program": web addresses go to the
// browser, mail links to the mail program, files to their associated
// application. The program uses the desktop implementation; tests install a
// recording double so nothing is ever opened for real.
class ShellOpener
{
public:
    virtual ~ShellOpener();

    // Hands target over; true when the desktop accepted it. Implementations
    // must not throw. The desktop implementation opens only what
    // erlaubteUrl() lets through; callers check with it first.
    virtual bool open(const QString &target) = 0;

    // The opener in use: the installed one, else the desktop implementation.
    [[nodiscard]] static ShellOpener &current();

    // Installs opener (nullptr restores the desktop implementation) and
    // returns the one installed before. The caller keeps ownership.
    static ShellOpener *install(ShellOpener *opener);

    // The URL the desktop gets for target: a mail link or an address with a
    // scheme as written, an existing file as a file URL, and anything else
    // ("www.example.org") as the desktop would guess it. Empty for an
    // empty or blank target.
    [[nodiscard]] static QUrl toUrl(const QString &target);

    // toUrl(target) when it may be handed to the desktop at all: http and
    // https addresses with a host, and mail links. Anything else (files,
    // javascript:, other schemes) gives an empty URL and a German reason in
    // *grund.
    [[nodiscard]] static QUrl erlaubteUrl(const QString &target, QString *grund = nullptr);

    // Installs an opener for one scope (a test, typically) and puts the
    // previous one back at its end.
    class Scope
    {
    public:
        explicit Scope(ShellOpener *opener)
            : m_previous(install(opener))
        { }
        ~Scope() { install(m_previous); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ShellOpener *m_previous;
    };
};
