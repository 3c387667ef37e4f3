#!/usr/bin/env python3
"""Converts the DrawingML preset shape definitions (presetShapeDefinitions.xml of ECMA-376 Part 1)
into the built-in definition block of the preset shapes, written as the C++ source
components/core-model/core_model/geometry/presets/block.cpp.

Run by hand when the block is to be rebuilt, with the definitions file wherever it is kept:

    tools/preset_defs.py DEFINITIONS.xml components/core-model/core_model/geometry/presets/block.cpp

The block has one entry per preset shape in catalogue order. An entry is the line "@name" and
then, one record per line with single spaces between tokens:
    v name default                 adjust value
    g name formula operands...     guide
    h refX minX maxX refY minY maxY posX posY      x-y handle ("-" for an absent attribute)
    p refR minR maxR refAng minAng maxAng posX posY polar handle
    c angle x y                    connection site
    r l t r b                      text rectangle
    P w h fill stroke              path (w, h 0 when absent; fill n 0 d dl l ll; stroke 1 or 0)
    M x y | L x y | A wR hR stAng swAng | Q x1 y1 x y | C x1 y1 x2 y2 x y | Z
Each entry becomes one string literal of the generated array.
"""
import sys
import xml.etree.ElementTree as ET

# Catalogue order of the presets that have a definition (line and the connectors have none).
ORDER = [
    'rect', 'roundRect', 'snip1Rect', 'snip2SameRect', 'round1Rect', 'round2SameRect', 'ellipse',
    'triangle', 'rtTriangle', 'diamond', 'pentagon', 'hexagon', 'octagon', 'parallelogram',
    'trapezoid', 'heart', 'cloud', 'rightArrow', 'leftArrow', 'upArrow', 'downArrow',
    'leftRightArrow', 'upDownArrow', 'chevron', 'homePlate', 'star4', 'star5', 'star6', 'star8',
    'wedgeRectCallout', 'wedgeRoundRectCallout', 'wedgeEllipseCallout', 'flowChartProcess',
    'flowChartDecision', 'flowChartTerminator', 'flowChartDocument', 'flowChartConnector',
    'flowChartInputOutput', 'actionButtonBlank', 'actionButtonHome', 'actionButtonHelp',
    'actionButtonInformation', 'actionButtonBackPrevious', 'actionButtonForwardNext',
    'actionButtonBeginning', 'actionButtonEnd', 'actionButtonReturn', 'actionButtonDocument',
    'actionButtonSound', 'actionButtonMovie', 'bentArrow', 'uturnArrow', 'leftRightUpArrow',
    'quadArrow', 'ribbon', 'ribbon2', 'wave', 'doubleWave', 'plus', 'mathPlus', 'mathMinus',
    'mathMultiply', 'mathDivide', 'mathEqual', 'mathNotEqual', 'frame', 'halfFrame', 'corner',
    'diagStripe', 'chord', 'teardrop', 'pie', 'blockArc', 'donut', 'noSmoking', 'foldedCorner',
    'bevel', 'cube', 'can', 'lightningBolt', 'sun', 'moon', 'smileyFace', 'cloudCallout',
    'borderCallout1', 'borderCallout2', 'flowChartAlternateProcess', 'flowChartPredefinedProcess',
    'flowChartInternalStorage', 'flowChartMultidocument', 'flowChartPreparation',
    'flowChartManualInput', 'flowChartManualOperation', 'flowChartOffpageConnector',
    'flowChartPunchedCard', 'flowChartPunchedTape', 'flowChartSummingJunction', 'flowChartOr',
    'flowChartCollate', 'flowChartSort', 'flowChartExtract', 'flowChartMerge',
    'flowChartOnlineStorage', 'flowChartDelay', 'flowChartMagneticTape', 'flowChartMagneticDisk',
    'flowChartMagneticDrum', 'flowChartDisplay', 'flowChartOfflineStorage', 'snip2DiagRect',
    'snipRoundRect', 'round2DiagRect', 'heptagon', 'decagon', 'dodecagon', 'plaque', 'arc',
    'bracketPair', 'bracePair', 'leftBracket', 'rightBracket', 'leftBrace', 'rightBrace',
    'leftUpArrow', 'bentUpArrow', 'curvedRightArrow', 'curvedLeftArrow', 'curvedUpArrow',
    'curvedDownArrow', 'stripedRightArrow', 'notchedRightArrow', 'rightArrowCallout',
    'downArrowCallout', 'leftArrowCallout', 'upArrowCallout', 'leftRightArrowCallout',
    'upDownArrowCallout', 'quadArrowCallout', 'circularArrow', 'irregularSeal1', 'irregularSeal2',
    'star7', 'star10', 'star12', 'star16', 'star24', 'star32', 'ellipseRibbon', 'ellipseRibbon2',
    'verticalScroll', 'horizontalScroll', 'borderCallout3', 'accentCallout1', 'accentCallout2',
    'accentCallout3', 'callout1', 'callout2', 'callout3', 'accentBorderCallout1',
    'accentBorderCallout2', 'accentBorderCallout3', 'leftCircularArrow', 'leftRightCircularArrow',
    'leftRightRibbon', 'nonIsoscelesTrapezoid', 'pieWedge', 'funnel', 'gear6', 'gear9',
    'swooshArrow', 'cornerTabs', 'plaqueTabs', 'squareTabs', 'chartPlus', 'chartStar', 'chartX',
]

FILL = {'norm': 'n', 'none': '0', 'darken': 'd', 'darkenLess': 'dl', 'lighten': 'l',
        'lightenLess': 'll'}
STROKE = {'true': '1', '1': '1', 'false': '0', '0': '0'}
MAX_LITERAL = 65536


def local(tag):
    return tag.rsplit('}', 1)[-1]


def children(el, name):
    return [c for c in el if local(c.tag) == name]


def child(el, name):
    found = children(el, name)
    return found[0] if found else None


def attr(el, name):
    return el.get(name, '-')


def pos(el):
    p = child(el, 'pos')
    return [p.get('x'), p.get('y')]


def points(el):
    out = []
    for pt in children(el, 'pt'):
        out += [pt.get('x'), pt.get('y')]
    return out


def entry(name, shape):
    lines = ['@' + name]
    av = child(shape, 'avLst')
    for gd in children(av, 'gd') if av is not None else []:
        formula = gd.get('fmla').split()
        if formula[0] != 'val' or len(formula) != 2:
            sys.exit(f'{name}: adjust value {gd.get("name")} is not a plain value')
        lines.append(f'v {gd.get("name")} {formula[1]}')
    gl = child(shape, 'gdLst')
    for gd in children(gl, 'gd') if gl is not None else []:
        lines.append(' '.join(['g', gd.get('name')] + gd.get('fmla').split()))
    ah = child(shape, 'ahLst')
    for h in list(ah) if ah is not None else []:
        if local(h.tag) == 'ahXY':
            keys = ['gdRefX', 'minX', 'maxX', 'gdRefY', 'minY', 'maxY']
            kind = 'h'
        elif local(h.tag) == 'ahPolar':
            keys = ['gdRefR', 'minR', 'maxR', 'gdRefAng', 'minAng', 'maxAng']
            kind = 'p'
        else:
            continue
        lines.append(' '.join([kind] + [attr(h, k) for k in keys] + pos(h)))
    cl = child(shape, 'cxnLst')
    for c in children(cl, 'cxn') if cl is not None else []:
        lines.append(' '.join(['c', c.get('ang')] + pos(c)))
    rect = child(shape, 'rect')
    if rect is not None:
        lines.append(' '.join(['r'] + [rect.get(k) for k in ('l', 't', 'r', 'b')]))
    pl = child(shape, 'pathLst')
    for path in children(pl, 'path') if pl is not None else []:
        fill = FILL[path.get('fill', 'norm')]
        stroke = STROKE[path.get('stroke', 'true')]
        lines.append(f'P {path.get("w", "0")} {path.get("h", "0")} {fill} {stroke}')
        for cmd in path:
            kind = local(cmd.tag)
            if kind == 'moveTo':
                lines.append(' '.join(['M'] + points(cmd)))
            elif kind == 'lnTo':
                lines.append(' '.join(['L'] + points(cmd)))
            elif kind == 'arcTo':
                lines.append(' '.join(['A'] + [cmd.get(k) for k in ('wR', 'hR', 'stAng', 'swAng')]))
            elif kind == 'quadBezTo':
                lines.append(' '.join(['Q'] + points(cmd)))
            elif kind == 'cubicBezTo':
                lines.append(' '.join(['C'] + points(cmd)))
            elif kind == 'close':
                lines.append('Z')
            else:
                sys.exit(f'{name}: unknown path command {kind}')
    return lines


def literal(line):
    if any(ch in line for ch in '"\\') or not line.isascii():
        sys.exit(f'line cannot be written as a plain literal: {line}')
    return '"' + line + '\\n"'


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: preset_defs.py DEFINITIONS.xml OUTPUT.cpp\n'
                 '  DEFINITIONS.xml: presetShapeDefinitions.xml; OUTPUT.cpp: the block source to write')
    root = ET.parse(sys.argv[1]).getroot()
    shapes = {local(el.tag): el for el in root}
    out = [
        '// Generated by tools/preset_defs.py from the DrawingML preset shape definitions; do not edit.',
        '// One literal per preset, in catalogue order; see presets/block.hpp for the line syntax.',
        '#include "core_model/geometry/presets/block.hpp"',
        '',
        'namespace core_model::geometry::presets {',
        '',
        'std::span<const std::string_view> block() {',
        '  static constexpr std::string_view entries[] = {',
    ]
    total = 0
    for name in ORDER:
        lines = entry(name, shapes[name])
        size = sum(len(l) + 1 for l in lines)
        if size > MAX_LITERAL:
            sys.exit(f'{name}: entry of {size} bytes is too long for one literal')
        total += size
        out += ['      ' + literal(l) for l in lines]
        out[-1] += ','
    out += ['  };', '  return entries;', '}', '', '}  // namespace core_model::geometry::presets', '']
    with open(sys.argv[2], 'w', newline='\n') as f:
        f.write('\n'.join(out))
    print(f'{len(ORDER)} entries, {total} bytes', file=sys.stderr)


if __name__ == '__main__':
    main()
