#pragma once
// Counts the heap allocations of the test binary that links HeapCounter.cpp:
// it replaces malloc and its relatives and the global operator new and delete
// for the whole process. Only the thread that started counting is counted.
//
// Each allocation is put down to whoever asked for it: the first caller on the
// stack that lies either in this executable (the program, its toolkit, the
// tests) or in one of Qt's libraries and plugins. Runtime libraries in between
// (libc, libstdc++, glib, fontconfig) act on behalf of that caller and are
// looked through.
namespace heap {

struct Counts {
    long Program = 0; // asked for by our own code
    long Qt = 0;      // asked for inside Qt
    long Other = 0;   // no frame of ours or Qt's on the stack
    long Frees = 0;   // blocks given back; a realloc gives back one and takes one
    long Total() const { return Program + Qt + Other; }
};

Counts operator-(const Counts& a, const Counts& b);

// Starts counting on the calling thread (again from zero). Maps the code of
// every loaded library first, so call it after the libraries are in.
void Start();
void Stop();
// The counts so far; reading them allocates nothing.
Counts Now();

} // namespace heap
