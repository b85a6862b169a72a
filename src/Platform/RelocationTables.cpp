#include "Platform/RelocationTables.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace RelocationTables {

namespace {

using Range = std::pair<std::uintptr_t, std::uintptr_t>; // [first, second)

std::uintptr_t pageSize()
{
    static const auto size = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    return size;
}

bool overlaps(const Range &a, const Range &b)
{
    return a.first < b.second && b.first < a.second;
}

// The loader rewrites most address entries of a writable dynamic section to run-time addresses;
// one left as in the file is an offset from the object's base.
std::uintptr_t runTime(const dl_phdr_info &info, ElfW(Addr) value)
{
    return value >= info.dlpi_addr ? std::uintptr_t(value) : std::uintptr_t(info.dlpi_addr + value);
}

struct Walk {
    QList<Span> spans;
    // Given back as found, while the loader's lock is held: no object is unloaded meanwhile
    // (and its pages mapped anew for something else).
    bool release = false;
    size_t released = 0;
};

int visit(dl_phdr_info *info, size_t, void *data)
{
    auto &walk = *static_cast<Walk *>(data);
    const std::uintptr_t page = pageSize();
    const ElfW(Dyn) *dynamic = nullptr;
    std::vector<Range> readOnly;  // loaded from the file, never writable
    std::vector<Range> untouchable; // writable or protected after relocating, page-rounded outwards
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = info->dlpi_phdr[i];
        const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
        const Range outwards{start & ~(page - 1), (start + header.p_memsz + page - 1) & ~(page - 1)};
        if (header.p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn) *>(start);
        else if (header.p_type == PT_GNU_RELRO)
            untouchable.push_back(outwards);
        else if (header.p_type == PT_LOAD && (header.p_flags & PF_W))
            untouchable.push_back(outwards);
        else if (header.p_type == PT_LOAD)
            readOnly.push_back({start, start + header.p_filesz});
    }
    if (!dynamic)
        return 0;
    std::vector<Range> tables;
    ElfW(Addr) rela = 0, relaSize = 0, rel = 0, relSize = 0, plt = 0, pltSize = 0;
    for (const ElfW(Dyn) *entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        switch (entry->d_tag) {
        case DT_RELA: rela = entry->d_un.d_ptr; break;
        case DT_RELASZ: relaSize = entry->d_un.d_val; break;
        case DT_REL: rel = entry->d_un.d_ptr; break;
        case DT_RELSZ: relSize = entry->d_un.d_val; break;
        case DT_JMPREL: plt = entry->d_un.d_ptr; break;
        case DT_PLTRELSZ: pltSize = entry->d_un.d_val; break;
        // The loader writes into such an object's code: none of its read-only pages is the file's.
        case DT_TEXTREL: return 0;
        case DT_FLAGS:
            if (entry->d_un.d_val & DF_TEXTREL)
                return 0;
            break;
        default: break;
        }
    }
    if (rela && relaSize)
        tables.push_back({runTime(*info, rela), runTime(*info, rela) + relaSize});
    if (rel && relSize)
        tables.push_back({runTime(*info, rel), runTime(*info, rel) + relSize});
    if (plt && pltSize)
        untouchable.push_back({runTime(*info, plt) & ~(page - 1), (runTime(*info, plt) + pltSize + page - 1) & ~(page - 1)});
    for (const Range &table : tables) {
        Range inwards{(table.first + page - 1) & ~(page - 1), table.second & ~(page - 1)};
        if (inwards.first >= inwards.second)
            continue;
        const bool inFile = std::any_of(readOnly.begin(), readOnly.end(), [&](const Range &segment) {
            return segment.first <= inwards.first && inwards.second <= segment.second;
        });
        if (!inFile)
            continue;
        // A table the PLT's shares pages with ends (or starts) where the PLT's pages begin.
        for (const Range &kept : untouchable) {
            if (!overlaps(inwards, kept))
                continue;
            if (kept.first > inwards.first)
                inwards.second = kept.first;
            else
                inwards.first = std::max(inwards.first, kept.second);
        }
        if (std::any_of(untouchable.begin(), untouchable.end(), [&](const Range &kept) { return overlaps(inwards, kept); })
            || inwards.first >= inwards.second)
            continue;
        const size_t bytes = inwards.second - inwards.first;
        if (!walk.release)
            walk.spans.append({QByteArray(info->dlpi_name ? info->dlpi_name : ""), inwards.first, bytes});
        else if (::madvise(reinterpret_cast<void *>(inwards.first), bytes, MADV_DONTNEED) == 0)
            walk.released += bytes;
    }
    return 0;
}

}

QList<Span> releasable()
{
    Walk walk;
    ::dl_iterate_phdr(visit, &walk);
    return walk.spans;
}

size_t release()
{
    Walk walk;
    walk.release = true;
    ::dl_iterate_phdr(visit, &walk);
    return walk.released;
}

}
