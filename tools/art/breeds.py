"""The look of every breed: one row over the shared rig. Ids match resources/Config/sheepCfg.json."""

FACE = "#FFE8D4"
LEG = "#6E4B3B"


def look(star, fleece, fleece_colour, *, fleece2=None, face=FACE, ear=None, leg=LEG, horn="#F2C46D",
         pattern_colour="#C98B63", accent="#EF6F5C", pattern=None, horns=None, hat="tuft", wings=None, tail="tuft",
         ears="floppy", extras=(), eyes="open", opacity=1.0, hide=()):
    extras = list(extras)
    if star >= 4 and "sparkles" not in extras:
        extras.append("sparkles")
    if star >= 5 and "aura" not in extras:
        extras.append("aura")
    colours = {"fleece": fleece_colour, "face": face, "ear": ear or face, "leg": leg, "horn": horn,
               "pattern": pattern_colour, "accent": accent}
    if fleece2:
        colours["fleece2"] = fleece2
    row = {"star": star, "fleece": fleece, "colors": colours, "pattern": pattern, "horns": horns, "hat": hat,
           "wings": wings, "tail": tail, "ears": ears, "extras": extras, "eyes": eyes}
    if opacity < 1:
        row["opacity"] = opacity
    if hide:
        row["hide"] = list(hide)
    return row


BREEDS = {
    # one star: plain farm sheep, told apart by coat, shape and horns
    "AA01001": look(1, "fluffy", "#FFFDF7"),
    "AB01001": look(1, "curly", "#B07A52", horns="curl", hat="tuft", ear="#E8C4A8"),
    "AC01001": look(1, "fluffy", "#4E4450", face="#9C9098", ear="#8C8088", leg="#3E3438", horns="nubs",
                    horn="#D8CBB8"),
    "AD01001": look(1, "fluffy", "#FFFBF2", pattern="spots", pattern_colour="#B9855C", ear="#B9855C"),
    "AE01001": look(1, "shaggy", "#F0A35E", face="#FFE2C6", hat="tuft"),
    "AF01001": look(1, "puff", "#C9CDD6", face="#F3E6DC", leg="#5B4E4E", hat=None),
    "AG01001": look(1, "curly", "#F3E2C0", horns="long", horn="#E9D9B8", hat=None),
    "AH01001": look(1, "fluffy", "#D9EFC4", hat="sprout"),
    "AI01001": look(1, "cloud", "#FFF1B0", hat="daisy"),
    # two stars: a pattern or a keepsake of their own
    "AA02001": look(2, "puff", "#FFC6DD", fleece2="#BFE3FF", hat="bow", accent="#8FD0FF"),
    "AB02001": look(2, "curly", "#8C5A3C", pattern="swirl", pattern_colour="#F3D9B8", horns="curl", horn="#F3D9B8",
                    hat="beret", accent="#C24D3E", ear="#C99A78"),
    "AC02001": look(2, "fluffy", "#FFFDF7", pattern="band", pattern_colour="#3C3440", ear="#3C3440", leg="#3C3440",
                    hat=None),
    "AD02001": look(2, "fluffy", "#FFFFFF", pattern="cowpatch", pattern_colour="#3E3236", horns="nubs",
                    horn="#F6E7C8", extras=["collar"], accent="#EF6F5B", hat=None, ear="#F7C6B8"),
    "AE02001": look(2, "shaggy", "#EE8A3C", pattern="belly", pattern_colour="#FFF4E2", ears="pointy", ear="#EE8A3C",
                    tail="bushy", hat=None, leg="#4A3428"),
    "AF02001": look(2, "cloud", "#B8C9DA", fleece2="#9FB2C6", pattern="raindrops", pattern_colour="#5CB8F0",
                    hat="beanie", accent="#FFC93C"),
    "AG02001": look(2, "fluffy", "#A8EBD2", hat="flower"),
    "AH02001": look(2, "curly", "#B9E39A", pattern="clovers", pattern_colour="#6CC551", hat="clover"),
    "AI02001": look(2, "puff", "#FFE45C", fleece2="#FFD23C", pattern="lemons", pattern_colour="#F2B705", hat="leaf"),
    # three stars: themed coats with a hat that tells their story
    "AA03001": look(3, "fluffy", "#FFA8C2", fleece2="#FF8FB0", pattern="seeds", pattern_colour="#FFF1A8",
                    hat="calyx"),
    "AB03001": look(3, "fluffy", "#E2B07C", pattern="chips", pattern_colour="#6B4128", hat="chef"),
    "AC03001": look(3, "fluffy", "#3D3352", fleece2="#2E2640", pattern="moons", pattern_colour="#FFE07A",
                    face="#E9DDF2", hat="witch"),
    "AD03001": look(3, "fluffy", "#FFFFFF", pattern="zebra", pattern_colour="#2F2A30", hat="mohawk", leg="#2F2A30",
                    ear="#E8E0E0"),
    "AE03001": look(3, "curly", "#C8683A", pattern="leaves", pattern_colour="#FFC93C", hat="acorn",
                    face="#FFE4CC"),
    "AF03001": look(3, "puff", "#6F7A8F", fleece2="#525B6E", pattern="bolts", pattern_colour="#FFD93C", horns="nubs",
                    horn="#FFD93C", face="#E6E2EC", hat=None),
    "AG03001": look(3, "cloud", "#D7C4F2", fleece2="#C3ABEA", pattern="sprigs", pattern_colour="#9466D8",
                    hat="lavender"),
    "AH03001": look(3, "fluffy", "#F6EBD6", pattern="hearts", pattern_colour="#F59B95", hat="mushroom"),
    "AI03001": look(3, "fluffy", "#FFD43C", fleece2="#FFBE2E", pattern="seeds", pattern_colour="#B57A2C",
                    hat="sunflower"),
    # four stars: wings, halos and little wonders, with a twinkle
    "AA04001": look(4, "cloud", "#FFFFFF", fleece2="#F1F4FF", hat="halo", wings="angel", accent="#FFFFFF"),
    "AB04001": look(4, "fluffy", "#FFC93C", fleece2="#FFB62E", pattern="stripes", pattern_colour="#4A3428",
                    hat="antennae", wings="bee", face="#FFE9C8"),
    "AC04001": look(4, "shaggy", "#4A3658", fleece2="#372845", pattern="stars", pattern_colour="#F0D8FF",
                    face="#EAD9F0", ears="pointy", ear="#6A4E7C", wings="bat", accent="#6A4E7C", hat=None,
                    horns="nubs", horn="#F3E7F7"),
    "AD04001": look(4, "cloud", "#E4F5FF", fleece2="#BFE6FF", pattern="snowflakes", pattern_colour="#7CC4F0",
                    hat="beanie", accent="#5CB8F0", face="#FFF0F0"),
    "AE04001": look(4, "puff", "#FF9A3C", fleece2="#F27B22", pattern="ribs", pattern_colour="#E07A2A", hat="stem",
                    face="#FFE6C4", extras=["collar"], accent="#6CC551"),
    "AF04001": look(4, "cloud", "#FFFFFF", pattern="rainbow", hat="daisy"),
    "AG04001": look(4, "fluffy", "#F8C8EC", fleece2="#DCC2FA", pattern="petals", pattern_colour="#FFFFFF",
                    hat="flowercrown", wings="fairy"),
    "AH04001": look(4, "puff", "#FFF4F8", pattern="confetti", hat="party", accent="#A57FE0"),
    # five stars: legends, in shining coats
    "AA05001": look(5, "cloud", "#FFFFFF", fleece2="#FBE3FF", pattern="stars", pattern_colour="#FFD6F0",
                    horns="unicorn", horn="#FFD86B", hat=None, face="#FFF2F6"),
    "AB05001": look(5, "curly", "#FFD45C", fleece2="#F2A91C", pattern="facets", pattern_colour="#FFF0B0",
                    horns="curl", horn="#FFF0A8", hat=None, face="#FFEBC8", leg="#8A5A2C"),
    "AC05001": look(5, "fluffy", "#2E3A8C", fleece2="#222B6E", pattern="stars", pattern_colour="#FFD93C",
                    horns="curl", horn="#F2C46D", hat="crown", face="#EADCF5", ear="#D9C6EC"),
    "AD05001": look(5, "shaggy", "#59B86A", fleece2="#3E9A55", pattern="scales", pattern_colour="#2F7A45",
                    horns="long", horn="#FFE3A3", wings="dragon", accent="#3E9A55", face="#D8F0C8", ear="#9FD49A",
                    extras=["spikes"], hat=None),
    "AE05001": look(5, "shaggy", "#FF7A3C", fleece2="#E8432E", pattern="flames", pattern_colour="#FFD24C",
                    hat="flame", wings="phoenix", accent="#FFB03B", face="#FFE2C0"),
    "AF05001": look(5, "puff", "#D4F4FF", fleece2="#9FD8F5", pattern="facets", pattern_colour="#BDEBFF",
                    hat="tiara", face="#F2FBFF"),
    "AG05001": look(5, "cloud", "#FFE0EC", fleece2="#FFC2D8", pattern="petals", pattern_colour="#F77FA0",
                    hat="blossom", wings="fairy", face="#FFF0F2"),
    # every old sheep and every ghost share one look
    "ZZ00999": look(1, "curly", "#E9E4DD", face="#F1E2D6", leg="#7A6A60", hat=None, eyes="sleepy",
                    extras=["glasses", "cane"]),
    "ZZ00994": look(1, "cloud", "#E6F2FF", fleece2="#C9E0FA", face="#EEF6FF", ear="#DCEBFA", hat=None, tail="wisp",
                    eyes="happy", extras=["wisps"], opacity=0.85,
                    hide=["legFarFront", "legFarBack", "legNearFront", "legNearBack"]),
}
