/* plain: a design of 24 rows of 80 columns as UTF-8 text;
   puts() of each row prints it. */
#ifndef PLAIN_ROWS
#define PLAIN_ROWS 24
#define PLAIN_COLUMNS 80

static const char *const plain[24] = {
    "Dƒô)f≥óü¿£▬ú♦≡▐ÇJòC9┐ÇÆ▐öüm½Σ.C¬.µ⌡ìk┼♦│╬▬0╩²ƒ►U╧♀┌σLüá└≤Φk╛╤≤um┬╒¢y■≈*Φe ☼*å\?J┤",
    "",
    "qGVaRjMekUk>Lx$Dnvz5zJfji.|t<rjCE0)^r^,M)U4#FWV0&no&Q|lK",
    "────────────────────────────────────────────────────────────────────────────────",
    "  ab",
    "òΘ⌠OëD☼W☻↓#íæ♫·:pRñK/╕►µ^Xd²+φΣhh}µìj¼σá╢ù\"ª°╫ëMv¬└┐D≈UwJìUö^♥╤r£X♠hÑ₧⌐*§¬¿]⌂b╡≥",
    "",
    "n{D_#l(w#PAq[GlmI7O8IPmBGQ.$ix1Ha=tC\?J8wXtz-.m",
    "────────────────────────────────────────────────────────────────────────────────",
    "  ab",
    "Z·]┤▌Ax╫π²3∟^┼«\?ΩÖ{MA╤&♫Å²8X╓▐▐¢6σO_╓█¼↔╓ª`₧)sRî╙ßM~`¬rRsÖp☼≤q/;☻é∙▌Θºèwù√⌡┐@♫╞|",
    "",
    "EfL>)lE0@&%yb:Xj'\"^06aG\?u#deU'o/L1Af^(N=:0e06\?D1!_qjT'C@CpdcW']J!(1",
    "────────────────────────────────────────────────────────────────────────────────",
    "  ab",
    "◄'↕↨â♫Γ╛▲ïêàX0X↑aj¡k₧UdK8\\u'(û☺┐┴i╙∟Ö5►g}ó«╨Æi¬╒◄ºΩv‼g¿ç╩╗Xs√╣s}♣F\?æM╣ƒ↑╒tAu)Θ♀≈",
    "",
    "PhB0\\y0~udQv.~Iie.l|!]3\?R&d,i-uQ7$L0$/w^zE",
    "────────────────────────────────────────────────────────────────────────────────",
    "  ab",
    "£T╘▲☼╠ÿèÅ┐E#ò╟!≈ò§ö[µÿ6█↓E6¡G|Ñ╗╚∙lHfím°aûs↔hêD⌡q▀╟1r╕Ö╔£┤⌠î╖â/¼nφδ.1 ç╟â≥║î√y₧└",
    "",
    "2C:3kbI>yeFv{UmkkC<H#C^Q",
    "",
};

#endif
