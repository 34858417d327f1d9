#!/usr/bin/env python3
"""Draws the money and weight pictures and the program icon as SVG files:
schein5.svg, schein25.svg, schein125.svg, schein625.svg (play-money bank
notes), muenze1.svg (the 1-euro coin), gewicht1.svg ... gewicht512.svg (the
ten balance weights), quorvel.svg (the program icon) and werkstatt.svg (the
icon of the Aufgaben-Werkstatt); the icons draw their digits as strokes, with
no text. Run from this folder; the SVG files it writes are kept in the
repository, so the build does not need Python. Only SVG Tiny 1.2 features that
Qt Svg renders are used."""
import math

OUTLINE = '#3b3030'
FONT = 'font-family="Liberation Sans" font-weight="bold" text-anchor="middle"'


def num(value):
    """A coordinate with at most two decimals and no trailing zeros."""
    text = f'{value:.2f}'.rstrip('0').rstrip('.')
    return '0' if text == '-0' else text


def points(pairs):
    return ' '.join(f'{num(x)},{num(y)}' for x, y in pairs)


def write(name, width, height, title, body):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f'<title>{title}</title>\n')
    with open(name, 'w', encoding='utf-8') as out:
        out.write(head + '\n'.join(body) + '\n</svg>\n')


def star(cx, cy, outer, inner, tips=5, turn=-90.0):
    """Corner points of a star with `tips` points, the first one at `turn` degrees."""
    result = []
    for i in range(2 * tips):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180.0 / tips)
        result.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return result


# ---------------------------------------------------------------- bank notes
# Each motif is drawn into the round medallion on the left of the note.

def flower(cx, cy):
    """Five round petals around a yellow heart."""
    parts = []
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        parts.append(f'<circle cx="{num(cx + 3.7 * math.cos(a))}" cy="{num(cy + 3.7 * math.sin(a))}" r="2.9" '
                     f'fill="#ffffff" stroke="{OUTLINE}" stroke-width="0.8"/>')
    parts.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="2.3" fill="#fdd835" stroke="{OUTLINE}" stroke-width="0.8"/>')
    return parts


def sun(cx, cy):
    """A yellow sun with ten short rays."""
    rays = []
    for i in range(10):
        a = math.radians(i * 36)
        rays.append(f'M{num(cx + 4.9 * math.cos(a))},{num(cy + 4.9 * math.sin(a))}'
                    f'L{num(cx + 7 * math.cos(a))},{num(cy + 7 * math.sin(a))}')
    return [f'<path d="{"".join(rays)}" stroke="#ff9800" stroke-width="1.5" stroke-linecap="round"/>',
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="3.9" fill="#fdd835" stroke="{OUTLINE}" stroke-width="0.8"/>']


def gold_star(cx, cy):
    """A golden five-pointed star."""
    return [f'<polygon points="{points(star(cx, cy, 7, 2.9))}" fill="#ffc107" stroke="{OUTLINE}" '
            f'stroke-width="0.8" stroke-linejoin="round"/>']


def rosette(cx, cy):
    """A rosette of ten pointed leaves around a golden heart."""
    leaves = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        tip = (cx + 6.9 * math.cos(a), cy + 6.9 * math.sin(a))
        side = 1.8
        left = (cx + 3.6 * math.cos(a) - side * math.sin(a), cy + 3.6 * math.sin(a) + side * math.cos(a))
        right = (cx + 3.6 * math.cos(a) + side * math.sin(a), cy + 3.6 * math.sin(a) - side * math.cos(a))
        leaves.append(f'M{num(cx)},{num(cy)}Q{num(left[0])},{num(left[1])} {num(tip[0])},{num(tip[1])}'
                      f'Q{num(right[0])},{num(right[1])} {num(cx)},{num(cy)}Z')
    return [f'<path d="{"".join(leaves)}" fill="#e1bee7" stroke="{OUTLINE}" stroke-width="0.6" stroke-linejoin="round"/>',
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="2.2" fill="#ffc107" stroke="{OUTLINE}" stroke-width="0.8"/>']


# value: (band colour, field colour, ink colour, medallion colour, motif)
NOTES = {
    5: ('#9ccc65', '#f1f8e9', '#2e5e1a', '#9ccc65', flower),
    25: ('#ff9800', '#fff3e0', '#a33d00', '#cfe8f7', sun),
    125: ('#1e88e5', '#e3f2fd', '#0d3f8f', '#1e88e5', gold_star),
    625: ('#8e24aa', '#f3e5f5', '#4a1470', '#8e24aa', rosette),
}


def note(value):
    band, field, ink, medallion, motif = NOTES[value]
    body = [
        # the note, 2 px clear of the picture's edges
        f'<rect x="2.5" y="2.5" width="71" height="51" rx="3.5" fill="{band}" stroke="{OUTLINE}" stroke-width="1.2"/>',
        # a border of light dots on the coloured band
        '<rect x="4.6" y="4.6" width="66.8" height="46.8" rx="2.5" fill="none" stroke="#ffffff" '
        'stroke-width="1" stroke-dasharray="0.5 2.2" stroke-linecap="round" stroke-opacity="0.85"/>',
        # the light field that carries the value
        f'<rect x="6.5" y="6.5" width="63" height="43" rx="2" fill="{field}" stroke="{ink}" stroke-width="0.8"/>',
        # the round medallion with the motif
        f'<circle cx="16.5" cy="28" r="9" fill="{medallion}" stroke="{OUTLINE}" stroke-width="1"/>',
        *motif(16.5, 28),
        f'<text x="47.5" y="33" {FONT} font-size="22" fill="{ink}">{value}</text>',
        f'<text x="47.5" y="43" {FONT} font-size="8" fill="{ink}">EURO</text>',
    ]
    write(f'schein{value}.svg', 76, 56, f'{value}-Euro-Schein', body)


# ---------------------------------------------------------------------- coin

def coin():
    body = [
        f'<circle cx="28" cy="28" r="26" fill="#ffa000" stroke="{OUTLINE}" stroke-width="1.2"/>',
        # beaded rim
        '<circle cx="28" cy="28" r="23.6" fill="none" stroke="#ffe082" stroke-width="1.3" '
        'stroke-dasharray="0.5 2.6" stroke-linecap="round"/>',
        f'<circle cx="28" cy="28" r="21.5" fill="#ffc107" stroke="#c67c00" stroke-width="1"/>',
        # a soft gleam on the upper left of the face
        '<path d="M12.5,22 A16.5,16.5 0 0 1 22,12.5" fill="none" stroke="#ffffff" stroke-width="1.6" '
        'stroke-linecap="round" stroke-opacity="0.7"/>',
        f'<polygon points="{points(star(15.5, 28, 3.3, 1.4))}" fill="#fff3c4" stroke="#a86b00" stroke-width="0.7" stroke-linejoin="round"/>',
        f'<polygon points="{points(star(40.5, 28, 3.3, 1.4))}" fill="#fff3c4" stroke="#a86b00" stroke-width="0.7" stroke-linejoin="round"/>',
        f'<text x="28" y="36" {FONT} font-size="26" fill="#6d4100">1</text>',
        f'<text x="28" y="44.5" {FONT} font-size="7" fill="#6d4100">EURO</text>',
    ]
    write('muenze1.svg', 56, 56, '1-Euro-Münze', body)


# ------------------------------------------------------------------- weights

def weight(grams):
    body = [
        # neck and knob on top
        f'<rect x="18.5" y="8.5" width="6" height="6.5" fill="#ffa000" stroke="{OUTLINE}" stroke-width="1"/>',
        f'<circle cx="21.5" cy="6.5" r="4.5" fill="#ffc107" stroke="{OUTLINE}" stroke-width="1"/>',
        '<circle cx="20" cy="5" r="1.3" fill="#ffe082"/>',
        # body with round shoulders, a gleam on the left shoulder, and the foot
        f'<path d="M4,44.5V23Q4,14.5 12.5,14.5H30.5Q39,14.5 39,23V44.5Z" fill="#ffc107" stroke="{OUTLINE}" '
        'stroke-width="1.2" stroke-linejoin="round"/>',
        '<path d="M7,23Q7,17.5 12.5,17.5" fill="none" stroke="#ffe082" stroke-width="1.8" stroke-linecap="round"/>',
        f'<rect x="2.5" y="42.5" width="38" height="5" rx="1.5" fill="#ffa000" stroke="{OUTLINE}" stroke-width="1.2"/>',
        f'<text x="21.5" y="31" {FONT} font-size="16" fill="{OUTLINE}">{grams}</text>',
        f'<text x="21.5" y="39" {FONT} font-size="11" fill="{OUTLINE}">g</text>',
    ]
    write(f'gewicht{grams}.svg', 43, 50, f'Gewicht {grams} g', body)


# ---------------------------------------------------------------------- icon

def icon():
    chalk = 'fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"'
    body = [
        # wooden frame and green board
        f'<rect x="1.5" y="3.5" width="45" height="41" rx="5" fill="#8d6e63" stroke="{OUTLINE}" stroke-width="1.5"/>',
        f'<rect x="5.5" y="7.5" width="37" height="33" rx="2" fill="#2e7d32" stroke="{OUTLINE}" stroke-width="1"/>',
        # "101" in chalk; the strokes sit on the pixel grid of the 16 px icon, and
        # the 0 has straight sides so that it stays sharp there
        f'<path d="M6.5,17L10.5,13V31.5M33.5,17L37.5,13V31.5" {chalk}/>',
        f'<rect x="19.5" y="13" width="9" height="18.5" rx="4.5" {chalk}/>',
        # a gold coin in the lower right corner
        f'<circle cx="39.5" cy="39.5" r="6.5" fill="#ffc107" stroke="{OUTLINE}" stroke-width="1.3"/>',
        '<circle cx="39.5" cy="39.5" r="3.8" fill="none" stroke="#ffa000" stroke-width="1.3"/>',
    ]
    write('quorvel.svg', 48, 48, 'Quorvel', body)


def workshop_icon():
    """The Werkstatt's icon: a task sheet that begins with "2z", and a pencil
    writing on it. Like quorvel.svg, the sheet's edges and the 3 wide strokes
    sit on the pixel grid of the 16 px icon."""
    ink = 'fill="none" stroke="#1a237e" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"'
    lines = 'fill="none" stroke="#90a4ae" stroke-width="3" stroke-linecap="round"'

    # The pencil lies at 45 degrees, its point in the lower part of the sheet;
    # (along, across) are measured from the point towards the eraser.
    tip_x, tip_y, half = 23, 45, 3.5

    def at(along, across):
        c = math.sqrt(0.5)
        return (tip_x + (along + across) * c, tip_y + (across - along) * c)

    def piece(start, end, colour):
        corners = [at(start, -half), at(end, -half), at(end, half), at(start, half)]
        return (f'<polygon points="{points(corners)}" fill="{colour}" stroke="{OUTLINE}" '
                f'stroke-width="1.2" stroke-linejoin="round"/>')

    body = [
        # the sheet with a folded corner
        f'<path d="M4.5,1.5H28.5L37.5,10.5V46.5H4.5Z" fill="#fdfdf6" stroke="{OUTLINE}" stroke-width="1.5" '
        'stroke-linejoin="round"/>',
        f'<path d="M28.5,1.5V10.5H37.5" fill="#e0ddd0" stroke="{OUTLINE}" stroke-width="1.2" stroke-linejoin="round"/>',
        # "2z", the first task of the sheet, and two lines of further tasks
        f'<path d="M10.5,13.5C10.5,9 19.5,9 19.5,13.5C19.5,17 14,20.5 10.5,25.5H19.5" {ink}/>',
        f'<path d="M25.5,16.5H31.5L25.5,25.5H31.5" {ink}/>',
        f'<path d="M10.5,34.5H28.5M10.5,40.5H16.5" {lines}/>',
        # the pencil: wood and lead, body, ferrule and eraser
        f'<polygon points="{points([at(0, 0), at(8, -half), at(8, half)])}" fill="#ffe0b2" stroke="{OUTLINE}" '
        'stroke-width="1.2" stroke-linejoin="round"/>',
        f'<polygon points="{points([at(0, 0), at(3, -1.3), at(3, 1.3)])}" fill="{OUTLINE}"/>',
        piece(8, 22, '#ffc107'),
        f'<path d="M{points([at(8.5, 0)])}L{points([at(21.5, 0)])}" stroke="#ffa000" stroke-width="2.4"/>',
        piece(22, 25, '#b0bec5'),
        piece(25, 29, '#f48fb1'),
    ]
    write('werkstatt.svg', 48, 48, 'Aufgaben-Werkstatt', body)


if __name__ == '__main__':
    for value in NOTES:
        note(value)
    coin()
    for power in range(10):
        weight(2 ** power)
    icon()
    workshop_icon()
