#include "platform/SimulatorGeraet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int MaxSimulatoren = 16;
const QString NamePraefix = QStringLiteral("ttyNorluSim");

// The kernel drops the lock with the process that held it, however it ended.
bool Gesperrt(const QString &datei)
{
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_CLOEXEC);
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
    return QDir::tempPath() + "/norlu-sim-" + QString::number(::getuid());
}

QStringList SimulatorGeraete()
{
    QStringList namen;
    const QDir ordner(SimulatorOrdner());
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
    const QString link = SimulatorOrdner() + "/" + name;
    return Lebendig(link) ? link : name;
}

SimulatorAnmeldung::SimulatorAnmeldung() = default;

SimulatorAnmeldung::~SimulatorAnmeldung()
{
    Abmelden();
}

bool SimulatorAnmeldung::Anmelden(const QString &pty)
{
    const QString ordner = SimulatorOrdner();
    if (!QDir().mkpath(ordner))
        return false;
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (int i = 0; i < MaxSimulatoren && m_Sperre < 0; ++i) {
        const QString name = NamePraefix + QString::number(i);
        const int fd = ::open(QFile::encodeName(ordner + "/" + name + ".lock").constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
    const QString link = ordner + "/" + m_Name;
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
    QFile::remove(SimulatorOrdner() + "/" + m_Name);
    ::close(m_Sperre);
    m_Sperre = -1;
    m_Name.clear();
}
