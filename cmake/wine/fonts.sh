# cmake/wine/fonts.sh: sourced once WINEPREFIX is set. Wine takes its fonts from
# fontconfig (Debian's Wine finds none of its own), so the fonts a machine happens to have
# would choose the face that stands in for "MS Sans Serif", and with it the size of every
# text: fonts-liberation, which Debian installs beside Wine and Chromium by default, makes
# it Liberation Sans. The prefix sees one set instead: DejaVu's core faces, linked into a
# folder beside it, under the system's rules for drawing them.
fonts_dir="$WINEPREFIX-fonts"
if [ ! -f "$fonts_dir/fonts.conf" ]; then
  mkdir -p "$fonts_dir/faces"
  for face in DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif DejaVuSerif-Bold; do
    ln -sf "/usr/share/fonts/truetype/dejavu/$face.ttf" "$fonts_dir/faces/$face.ttf"
  done
  cat >"$fonts_dir/fonts.conf.$$" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$fonts_dir/faces</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$fonts_dir/cache</cachedir>
</fontconfig>
CONF
  mv "$fonts_dir/fonts.conf.$$" "$fonts_dir/fonts.conf"
fi
export FONTCONFIG_FILE="$fonts_dir/fonts.conf"
