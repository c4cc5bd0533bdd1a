# The picture catalogue's files, one per key, embedded under :/pictures/.
# They are drawn by tools/artgen; rebuild them with the `artwork` target of the tools.
qt_add_resources(vz_ui pictures
  PREFIX "/pictures"
  BASE "${CMAKE_CURRENT_SOURCE_DIR}/resources"
  FILES
    resources/TitleIcon.ico
    resources/PageIcon.ico
    resources/Form1.Picture1.bmp
    resources/Form1.Image1.bmp
    resources/QuestionMark.bmp
    resources/love1.Picture1.jpg
    resources/BlankBox.jpg
    resources/love1.seq1.jpg
    resources/love1.seq2.jpg
    resources/love1.seq3.jpg
    resources/love1.seq4.jpg
    resources/love1.seq5.jpg
    resources/love1.seq6.jpg
    resources/About_Midi.Picture1.jpg
    resources/love3.Picture1.gif
    resources/love4.Picture1.jpg
    resources/Love6.Picture2.bmp
    resources/Score3.Picture1.bmp
    resources/frm_AboutBox.Image1.bmp
    # The pictures that carry words, in each language of the program: <key>.<language>.<ext>.
    resources/Form1.Image1.de.bmp
    resources/love4.Picture1.de.jpg
    resources/Score3.Picture1.de.bmp
    resources/frm_AboutBox.Image1.de.bmp
    resources/Form1.Image1.fr.bmp
    resources/love4.Picture1.fr.jpg
    resources/Score3.Picture1.fr.bmp
    resources/frm_AboutBox.Image1.fr.bmp
    resources/Form1.Image1.es.bmp
    resources/love4.Picture1.es.jpg
    resources/Score3.Picture1.es.bmp
    resources/frm_AboutBox.Image1.es.bmp
    resources/Form1.Image1.cs.bmp
    resources/love4.Picture1.cs.jpg
    resources/Score3.Picture1.cs.bmp
    resources/frm_AboutBox.Image1.cs.bmp
)
