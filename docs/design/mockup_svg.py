"""What the mockup scripts of this folder share: the folder they write their pictures to, and an
SVG picture gathered from parts (and definitions) and written to a file."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


class Picture:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.parts = []
        self.defs = []

    def add(self, text):
        self.parts.append(text)

    def write_svg(self, path, content):
        """Writes the <svg> element of the picture's size around CONTENT to PATH."""
        with open(path, "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                    f'viewBox="0 0 {self.w} {self.h}">{content}</svg>\n')
