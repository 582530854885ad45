#pragma once
// Small helpers shared by the tests.
#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>

// Lowers the largest file this process may write, so that a save fails half-way as on a full
// disk or a pulled USB stick. The limit is lifted when the object goes.
class LimiteTailleFichier {
public:
    explicit LimiteTailleFichier(rlim_t octets)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &avant_);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTailleFichier() { setrlimit(RLIMIT_FSIZE, &avant_); }
    LimiteTailleFichier(const LimiteTailleFichier &) = delete;
    LimiteTailleFichier &operator=(const LimiteTailleFichier &) = delete;

private:
    rlimit avant_{};
};
