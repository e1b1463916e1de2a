/* The fuzz targets, run inside a live request with vesk loaded: by the
 * libFuzzer driver over the embed SAPI (driver.cpp), one request per input,
 * and by the replay module (replay.cpp) under any engine the suite runs. */
#ifndef VESK_FUZZ_TARGETS_H
#define VESK_FUZZ_TARGETS_H

#include <cstddef>
#include <cstdint>

/* Inputs longer than this are not run (the corpus keeps them shorter). */
constexpr size_t VESK_FUZZ_MAX_INPUT = 1 << 16;

/* unserialize(): the input as it stands, or, when its first byte is 1 or 2,
 * the rest wrapped as the C: payload of GLibCRand or XorShift128Plus. Every
 * object that comes back is exercised. */
void vesk_fuzz_unserialize(const uint8_t *data, size_t size);

/* The input decoded into calls on the generators, VESK\Engine and
 * Random\Randomizer with hostile arguments. */
void vesk_fuzz_calls(const uint8_t *data, size_t size);

/* Frees the cycles an input made (self-referencing arrays, an object in
 * its own property) before the request ends, where without the engine's
 * allocator the blocks of what is still alive are not given back. Their
 * destructors may throw (an answer there too) and make more cycles: they
 * are collected until none is left. */
void vesk_fuzz_collect();

/* Frees the read-only blocks the calls target's literal arrays live in; the
 * driver calls it once the request that used them has ended. */
void vesk_fuzz_release_literals();

#endif
