#pragma once
// A small file system of its own (tmpfs) mounted on a folder for one test, so that the test
// can run out of room or of file names. Mounting needs the right to mount: where it is
// missing, Montat() is false and Motiv() says why.
#include <QDir>
#include <QString>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>

namespace kpv {

class TDosarMic {
public:
    // Optiuni as for mount -o, e.g. "size=64k" or "nr_inodes=3".
    TDosarMic(const std::string& Cale, const std::string& Optiuni) : Cale_(Cale) {
        QDir().mkpath(QString::fromStdString(Cale));
        Montat_ = ::mount("tmpfs", Cale.c_str(), "tmpfs", 0, Optiuni.c_str()) == 0;
        if (!Montat_)
            Motiv_ = std::string("nu pot monta un tmpfs mic: ") + std::strerror(errno);
    }
    ~TDosarMic() {
        if (Montat_)
            ::umount2(Cale_.c_str(), MNT_DETACH);
    }
    TDosarMic(const TDosarMic&) = delete;
    TDosarMic& operator=(const TDosarMic&) = delete;

    bool Montat() const { return Montat_; }
    const std::string& Motiv() const { return Motiv_; }
    const std::string& Cale() const { return Cale_; }

private:
    std::string Cale_;
    bool Montat_ = false;
    std::string Motiv_;
};

} // namespace kpv
