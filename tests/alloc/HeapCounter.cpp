#include "tests/alloc/HeapCounter.h"

#include <execinfo.h>
#include <link.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

// glibc's own allocator under the names it exports for replacements like this.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* block);
}

namespace heap {
namespace {

enum class Owner : unsigned char { Other, Program, Qt };

struct CodeRange {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
    Owner Who = Owner::Other;
};

// Fixed storage: nothing here may allocate while an allocation is counted.
constexpr int MaxRanges = 1024;
CodeRange ranges[MaxRanges];
int rangeCount = 0;

Counts counts;
bool counting = false;
thread_local bool countedThread = false;
thread_local bool insideHook = false; // backtrace itself may allocate

Owner OwnerOfLibrary(const char* name) {
    if (name == nullptr || *name == '\0')
        return Owner::Program; // the executable
    if (std::strstr(name, "libQt6") != nullptr || std::strstr(name, "/qt6/plugins/") != nullptr)
        return Owner::Qt;
    return Owner::Other;
}

int CollectCode(dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
    const Owner who = OwnerOfLibrary(info->dlpi_name);
    for (int i = 0; i < info->dlpi_phnum && rangeCount < MaxRanges; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0)
            continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        ranges[rangeCount++] = {begin, begin + segment.p_memsz, who};
    }
    return 0;
}

Owner OwnerOf(const void* pc) {
    const auto address = reinterpret_cast<std::uintptr_t>(pc);
    for (int i = 0; i < rangeCount; ++i)
        if (address >= ranges[i].Begin && address < ranges[i].End)
            return ranges[i].Who;
    return Owner::Other;
}

bool Counted() {
    return counting && countedThread && !insideHook;
}

// `caller` is the return address of the replaced function: the walk up the
// stack starts there, above the frames of this file.
void RecordAllocation(const void* caller) {
    if (!Counted())
        return;
    insideHook = true;
    void* frames[64];
    const int depth = backtrace(frames, 64);
    int first = 0;
    while (first < depth && frames[first] != caller)
        ++first;
    Owner who = OwnerOf(caller);
    for (int i = first + 1; i < depth && who == Owner::Other; ++i)
        who = OwnerOf(frames[i]);
    switch (who) {
    case Owner::Program:
        ++counts.Program;
        break;
    case Owner::Qt:
        ++counts.Qt;
        break;
    case Owner::Other:
        ++counts.Other;
        break;
    }
    insideHook = false;
}

void RecordFree(const void* block) {
    if (block != nullptr && Counted())
        ++counts.Frees;
}

void* NewBlock(std::size_t size, const void* caller) {
    RecordAllocation(caller);
    if (void* block = __libc_malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* NewAlignedBlock(std::size_t size, std::align_val_t alignment, const void* caller) {
    RecordAllocation(caller);
    if (void* block = __libc_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void DeleteBlock(void* block) noexcept {
    RecordFree(block);
    __libc_free(block);
}

} // namespace

Counts operator-(const Counts& a, const Counts& b) {
    return {a.Program - b.Program, a.Qt - b.Qt, a.Other - b.Other, a.Frees - b.Frees};
}

void Start() {
    counting = false;
    rangeCount = 0;
    dl_iterate_phdr(CollectCode, nullptr);
    void* warmUp[4];
    backtrace(warmUp, 4); // loads the unwinder now rather than inside a count
    counts = {};
    countedThread = true;
    counting = true;
}

void Stop() {
    counting = false;
    countedThread = false;
}

Counts Now() {
    return counts;
}

} // namespace heap

// The replacements. Every one forwards to glibc's allocator, so blocks from
// before the replacement took effect and blocks from here mix freely.
extern "C" {

void* malloc(std::size_t size) {
    heap::RecordAllocation(__builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    heap::RecordAllocation(__builtin_return_address(0));
    return __libc_calloc(count, size);
}

// Counted as a new block for the old: it may well move.
void* realloc(void* block, std::size_t size) {
    heap::RecordAllocation(__builtin_return_address(0));
    heap::RecordFree(block);
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    heap::RecordAllocation(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    heap::RecordAllocation(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    heap::RecordAllocation(__builtin_return_address(0));
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr)
        return ENOMEM;
    *result = block;
    return 0;
}

void* valloc(std::size_t size) {
    heap::RecordAllocation(__builtin_return_address(0));
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) {
    heap::RecordAllocation(__builtin_return_address(0));
    return __libc_pvalloc(size);
}

void free(void* block) {
    heap::RecordFree(block);
    __libc_free(block);
}

} // extern "C"

void* operator new(std::size_t size) {
    return heap::NewBlock(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size) {
    return heap::NewBlock(size, __builtin_return_address(0));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    heap::RecordAllocation(__builtin_return_address(0));
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    heap::RecordAllocation(__builtin_return_address(0));
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return heap::NewAlignedBlock(size, alignment, __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return heap::NewAlignedBlock(size, alignment, __builtin_return_address(0));
}

void operator delete(void* block) noexcept {
    heap::DeleteBlock(block);
}
void operator delete[](void* block) noexcept {
    heap::DeleteBlock(block);
}
void operator delete(void* block, std::size_t) noexcept {
    heap::DeleteBlock(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    heap::DeleteBlock(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    heap::DeleteBlock(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    heap::DeleteBlock(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    heap::DeleteBlock(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    heap::DeleteBlock(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    heap::DeleteBlock(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    heap::DeleteBlock(block);
}
