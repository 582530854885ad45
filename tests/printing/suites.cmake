orvik_test(test_pages_impression LABELS rapide SOURCES printing/test_pages_impression.cpp LIBS orvik_core)
orvik_test(test_feuille_impression LABELS fenetre SOURCES printing/test_feuille_impression.cpp LIBS orvik_gui)
# Page pictures of the print-outs, kept beside the build for a person to look at.
target_compile_definitions(test_feuille_impression PRIVATE
    DOSSIER_ARTEFACTS="${CMAKE_BINARY_DIR}/artefacts/impression")
