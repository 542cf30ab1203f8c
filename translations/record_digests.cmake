# Writes the SHA-256 of each compiled translation into a C++ source, which the program is built
# with: it refuses a translation file whose bytes differ from the ones built here.
#   cmake -DQM_FILES= -DOUTPUT= -P record_digests.cmake
set(entries "")
foreach(qm IN LISTS QM_FILES)
  get_filename_component(name ${qm} NAME)
  file(SHA256 ${qm} digest)
  string(APPEND entries "        {\"${name}\", \"${digest}\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new
  "// Written by translations/record_digests.cmake from the translations the build compiled.\n"
  "#include \"shell/built_translations.h\"\n"
  "\n"
  "std::span<const BuiltTranslation> builtTranslations()\n"
  "{\n"
  "    static constexpr BuiltTranslation built[] = {\n"
  "${entries}"
  "    };\n"
  "    return built;\n"
  "}\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
