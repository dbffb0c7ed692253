#include "platform/SimulatorGeraet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxSimulatoren = 16;
const QString NamePraefix = QStringLiteral("ttyNorluSim");

QString SystemFehler()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Why the folder cannot be trusted with the links; empty when it can. lstat:
// a link could lead anywhere, also into a folder of someone else.
QString OrdnerMangel(const QString &ordner)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(ordner).constData(), &st) != 0)
        return ordner + ": " + SystemFehler();
    if (S_ISLNK(st.st_mode))
        return ordner + " is a link, not a folder";
    if (!S_ISDIR(st.st_mode))
        return ordner + " is not a folder";
    if (st.st_uid != ::geteuid())
        return ordner + " belongs to another user";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return ordner + " may be written to by other users";
    return {};
}

// The session's runtime folder is private by definition, but only one that is
// really there and this user's.
bool LaufzeitOrdnerGueltig(const QString &ordner)
{
    struct stat st {};
    return QDir::isAbsolutePath(ordner) && ::stat(QFile::encodeName(ordner).constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// The kernel drops the lock with the process that held it, however it ended.
// A lock file that is a link is nobody's lock.
bool Gesperrt(const QString &datei)
{
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool frei = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return !frei;
}

// The link stands, leads to a device, and its simulator still holds the lock.
bool Lebendig(const QString &link)
{
    const QFileInfo fi(link);
    return fi.isSymLink() && QFileInfo::exists(fi.symLinkTarget()) && Gesperrt(link + ".lock");
}

} // namespace

QString SimulatorOrdner()
{
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && LaufzeitOrdnerGueltig(laufzeit))
        return QDir::cleanPath(laufzeit) + "/norlu-sim";
    return QDir::tempPath() + "/norlu-sim-" + QString::number(::getuid());
}

QString SimulatorOrdnerPruefen(bool anlegen, QString *grund)
{
    const QString ordner = SimulatorOrdner();
    QString mangel;
    // mkdir and not mkpath: a folder that is already there keeps its owner
    // and mode, and is judged by them.
    if (anlegen && ::mkdir(QFile::encodeName(ordner).constData(), 0700) != 0 && errno != EEXIST)
        mangel = ordner + " cannot be made: " + SystemFehler();
    else
        mangel = OrdnerMangel(ordner);
    if (mangel.isEmpty())
        return ordner;
    if (grund)
        *grund = mangel;
    return {};
}

QStringList SimulatorGeraete()
{
    QStringList namen;
    const QString pfad = SimulatorOrdnerPruefen(false);
    if (pfad.isEmpty())
        return namen;
    const QDir ordner(pfad);
    const QStringList eintraege = ordner.entryList({NamePraefix + "*"}, QDir::System | QDir::Files, QDir::Name);
    for (const QString &e : eintraege)
        if (!e.endsWith(".lock") && Lebendig(ordner.filePath(e)))
            namen << e;
    return namen;
}

QString SeriellerPfad(const QString &name)
{
    if (!name.startsWith(NamePraefix) || name.contains('/'))
        return name;
    const QString ordner = SimulatorOrdnerPruefen(false);
    if (ordner.isEmpty())
        return name;
    const QString link = ordner + "/" + name;
    return Lebendig(link) ? link : name;
}

SimulatorAnmeldung::SimulatorAnmeldung() = default;

SimulatorAnmeldung::~SimulatorAnmeldung()
{
    Abmelden();
}

bool SimulatorAnmeldung::Anmelden(const QString &pty)
{
    if (m_Sperre < 0) {
        m_Ordner = SimulatorOrdnerPruefen(true);
        if (m_Ordner.isEmpty())
            return false;
    }
    for (int i = 0; i < MaxSimulatoren && m_Sperre < 0; ++i) {
        const QString name = NamePraefix + QString::number(i);
        // Not through a link: it would create or lock a file elsewhere.
        const int fd = ::open(QFile::encodeName(m_Ordner + "/" + name + ".lock").constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            continue;
        // The name of a simulator that died is free again.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_Sperre = fd;
            m_Name = name;
        } else {
            ::close(fd);
        }
    }
    if (m_Sperre < 0)
        return false;
    const QString link = m_Ordner + "/" + m_Name;
    QFile::remove(link);
    if (!QFile::link(pty, link)) {
        Abmelden();
        return false;
    }
    return true;
}

void SimulatorAnmeldung::Abmelden()
{
    if (m_Sperre < 0)
        return;
    QFile::remove(m_Ordner + "/" + m_Name);
    ::close(m_Sperre);
    m_Sperre = -1;
    m_Name.clear();
}
