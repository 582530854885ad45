#pragma once
// Bound of every wait on a real event: a timer, media played in real time, another process.
// It only stops a test that hangs: on a loaded machine a one-second timer may come seconds
// late, so no test relies on how soon an event comes. (A QTRY_* that fails waits twice as
// long again before it reports.)
constexpr int attenteMaxMs = 30000;
