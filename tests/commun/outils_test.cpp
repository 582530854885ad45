#include "commun/outils_test.h"

#include <csignal>

LimiteTailleFichier::LimiteTailleFichier(rlim_t octets)
{
    // The write past the limit fails with EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &avant_);
    rlimit limite = avant_;
    limite.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteTailleFichier::~LimiteTailleFichier() { setrlimit(RLIMIT_FSIZE, &avant_); }
