#include "view/program_pages.h"

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace {

struct Segment {
    quintptr begin; // its bytes as the program file holds them
    quintptr end;
    quintptr firstPage; // the whole pages among them
    quintptr endPage;
};

struct Search {
    quintptr pageSize;
    std::vector<Segment> found;
};

// Only the program itself is searched, never a library: a library can be unloaded and its
// addresses handed to other memory.
int readOnlySegmentsOfProgram(dl_phdr_info* info, size_t, void* data)
{
    auto& search = *static_cast<Search*>(data);
    const quintptr page = search.pageSize;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // Beyond its file size a segment is zeroes that no file holds.
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) || segment.p_filesz == 0)
            continue;
        const quintptr begin = info->dlpi_addr + segment.p_vaddr;
        const quintptr end = begin + segment.p_filesz;
        search.found.push_back({begin, end, (begin + page - 1) / page * page, end / page * page});
    }
    return 1; // the program comes first
}

const Search& programSegments()
{
    static const Search search = [] {
        Search s{quintptr(sysconf(_SC_PAGESIZE)), {}};
        dl_iterate_phdr(readOnlySegmentsOfProgram, &s);
        return s;
    }();
    return search;
}

} // namespace
#endif

void releaseProgramPages(const void* from, qsizetype bytes)
{
#if defined(__linux__)
    if (bytes <= 0)
        return;
    const Search& program = programSegments();
    const quintptr page = program.pageSize;
    const quintptr begin = reinterpret_cast<quintptr>(from);
    const quintptr end = begin + quintptr(bytes);
    for (const Segment& segment : program.found) {
        if (begin < segment.begin || end > segment.end)
            continue;
        // Every page the range touches, as far as the segment fills it.
        const quintptr first = qMax(begin / page * page, segment.firstPage);
        const quintptr last = qMin((end + page - 1) / page * page, segment.endPage);
        if (first < last)
            madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
        return;
    }
#else
    Q_UNUSED(from);
    Q_UNUSED(bytes);
#endif
}
