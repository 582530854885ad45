#pragma once
// Small helpers shared by the tests.
#include <sys/resource.h>

// Lowers the largest file this process may write, so that a save fails half-way as on a full
// disk or a pulled USB stick. The limit is lifted when the object goes.
class LimiteTailleFichier {
public:
    explicit LimiteTailleFichier(rlim_t octets);
    ~LimiteTailleFichier();
    LimiteTailleFichier(const LimiteTailleFichier &) = delete;
    LimiteTailleFichier &operator=(const LimiteTailleFichier &) = delete;

private:
    rlimit avant_{};
};
