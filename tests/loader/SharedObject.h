#pragma once

// Reads what a shared library file says of itself: its sections, the functions its table of code pointers points at,
// and the libraries it needs. Only 64-bit little-endian files are read.

#include <cxxabi.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

class SharedObject {
public:
  explicit SharedObject(const char* iPath)
  {
    std::ifstream file(iPath, std::ios::binary | std::ios::ate);
    m_bytes.resize(file ? std::size_t(file.tellg()) : 0);
    file.seekg(0).read(m_bytes.data(), std::streamsize(m_bytes.size()));
    if (m_bytes.size() < sizeof(Elf64_Ehdr) || std::memcmp(m_bytes.data(), ELFMAG, SELFMAG) != 0 ||
        m_bytes[EI_CLASS] != ELFCLASS64)
      throw std::runtime_error(std::string("not a 64-bit shared library: ") + iPath);
    const auto& header = At<Elf64_Ehdr>(0);
    for (int i = 0; i < header.e_shnum; ++i)
      m_sections.push_back(&At<Elf64_Shdr>(header.e_shoff + std::size_t(i) * header.e_shentsize));
    m_names = m_sections.at(header.e_shstrndx);
  }

  /// The section of that name, or null.
  const Elf64_Shdr* Section(const std::string& iName) const
  {
    for (const Elf64_Shdr* pSection : m_sections)
      if (TextAt(*m_names, pSection->sh_name) == iName) return pSection;
    return nullptr;
  }

  /// The functions that a section of code pointers points at, in order, by their demangled names; an empty name for a
  /// null pointer.
  std::vector<std::string> PointedFunctions(const Elf64_Shdr& iTable) const
  {
    // A pointer is filled in at load by a relocation that carries the address, or stands in the file.
    std::map<Elf64_Addr, Elf64_Sxword> relocated;
    if (const Elf64_Shdr* pRelocations = Section(".rela.dyn"))
      for (std::size_t at = pRelocations->sh_offset; at < pRelocations->sh_offset + pRelocations->sh_size;
           at += sizeof(Elf64_Rela)) {
        const auto& relocation = At<Elf64_Rela>(at);
        if (ELF64_R_TYPE(relocation.r_info) == R_X86_64_RELATIVE) relocated[relocation.r_offset] = relocation.r_addend;
      }
    std::vector<Elf64_Addr> targets;
    for (std::size_t i = 0; i < iTable.sh_size / sizeof(Elf64_Addr); ++i) {
      const auto found = relocated.find(iTable.sh_addr + i * sizeof(Elf64_Addr));
      targets.push_back(found != relocated.end() ? Elf64_Addr(found->second)
                                                 : At<Elf64_Addr>(iTable.sh_offset + i * sizeof(Elf64_Addr)));
    }

    // Only the functions pointed at are named: a full symbol table is long.
    const Elf64_Shdr* pSymbols = Section(".symtab");
    if (!pSymbols) throw std::runtime_error("a library without its symbol table");
    const std::set<Elf64_Addr> wanted(targets.begin(), targets.end());
    const auto functions = FunctionsOf(*pSymbols, [&](Elf64_Addr iAddress) { return wanted.contains(iAddress); });
    std::vector<std::string> names;
    for (const Elf64_Addr target : targets) {
      const auto function = functions.find(target);
      names.push_back(target == 0 ? "" : function != functions.end() ? function->second : "?");
    }
    return names;
  }

  /// The functions that the file exports, demangled.
  std::vector<std::string> ExportedFunctions() const
  {
    const Elf64_Shdr* pSymbols = Section(".dynsym");
    if (!pSymbols) return {};
    std::vector<std::string> names;
    for (const auto& [address, name] : FunctionsOf(*pSymbols, [](Elf64_Addr) { return true; })) names.push_back(name);
    return names;
  }

  /// The names of the libraries that the file needs, in its order.
  std::vector<std::string> Needed() const
  {
    const Elf64_Shdr* pDynamic = Section(".dynamic");
    if (!pDynamic) return {};
    const Elf64_Shdr& texts = *m_sections.at(pDynamic->sh_link);
    std::vector<std::string> names;
    for (std::size_t at = pDynamic->sh_offset; at < pDynamic->sh_offset + pDynamic->sh_size; at += sizeof(Elf64_Dyn))
      if (const auto& entry = At<Elf64_Dyn>(at); entry.d_tag == DT_NEEDED)
        names.push_back(TextAt(texts, entry.d_un.d_val));
    return names;
  }

private:
  template <class T> const T& At(std::size_t iOffset) const
  {
    if (iOffset + sizeof(T) > m_bytes.size()) throw std::runtime_error("a read past the end of the file");
    return *reinterpret_cast<const T*>(m_bytes.data() + iOffset);
  }

  std::string TextAt(const Elf64_Shdr& iTexts, std::size_t iOffset) const
  {
    return m_bytes.data() + iTexts.sh_offset + iOffset;
  }

  /// The functions that a symbol table defines at the addresses kept, by address, demangled; a function of several
  /// names has each.
  template <class Keep> std::multimap<Elf64_Addr, std::string> FunctionsOf(const Elf64_Shdr& iSymbols, Keep iKeep) const
  {
    std::multimap<Elf64_Addr, std::string> functions;
    const Elf64_Shdr& texts = *m_sections.at(iSymbols.sh_link);
    for (std::size_t at = iSymbols.sh_offset; at < iSymbols.sh_offset + iSymbols.sh_size; at += sizeof(Elf64_Sym)) {
      const auto& symbol = At<Elf64_Sym>(at);
      if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF || !iKeep(symbol.st_value))
        continue;
      const std::string mangled = TextAt(texts, symbol.st_name);
      int status = 0;
      const std::unique_ptr<char, decltype(&std::free)> demangled(
          abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
      functions.emplace(symbol.st_value, status == 0 ? demangled.get() : mangled);
    }
    return functions;
  }

  std::vector<char> m_bytes;
  std::vector<const Elf64_Shdr*> m_sections;
  const Elf64_Shdr* m_names = nullptr;
};
