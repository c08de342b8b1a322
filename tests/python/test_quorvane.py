"""The Python module as a user calls it."""
import os
import subprocess
import sys

import numpy
import pytest

import quorvane

# The number of maps of orders 3 to 19.
KNOWN_COUNTS = [1, 1, 1, 3, 4, 12, 27, 82, 228, 733, 2282, 7528, 24834, 83898, 285357,
                983244, 3412420]


def test_codes_are_the_catalogue_in_order():
    for order, count in enumerate(KNOWN_COUNTS[:12], start=3):
        codes = quorvane.codes(order)
        assert codes.dtype == numpy.uint64
        assert len(codes) == count == quorvane.count(order)
        # Every code has 3n-6 bits with n zeros, and they fall strictly.
        ones = [bin(int(c)).count("1") for c in codes]
        assert ones == [2 * order - 6] * count
        assert all(codes[:-1] > codes[1:])
    assert list(quorvane.codes(6)) == [0o7124, 0o6464, 0o6314]


def test_codes_hand_out_their_own_buffer():
    codes = quorvane.codes(12)
    assert codes.base is not None
    assert not codes.flags.owndata
    again = quorvane.codes(12)
    assert numpy.array_equal(codes, again)
    assert codes.ctypes.data != again.ctypes.data


def test_codes_scanned_from_their_parents_are_the_table_s():
    # In a fresh interpreter, codes(16) is found from order 15 without a
    # table of its own; once count(16) has generated the order, codes(16)
    # is copied out of the table.
    script = ("import numpy, quorvane; a = quorvane.codes(16).copy(); quorvane.count(16); "
              "print(numpy.array_equal(a, quorvane.codes(16)), len(a))")
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    out = subprocess.run([sys.executable, "-c", script], env=env, capture_output=True,
                         text=True, check=True).stdout
    assert out.split() == ["True", "83898"]


def test_progress_is_heard_and_its_errors_raised():
    heard = []
    quorvane.codes(16, progress=heard.append)
    assert heard and all(0 <= f <= 1 for f in heard)

    def fail(_fraction):
        raise RuntimeError("stop")

    with pytest.raises(RuntimeError, match="stop"):
        quorvane.count(17, progress=fail)


def test_maps_of_an_order():
    maps = quorvane.maps(9)
    assert [m.number for m in maps] == list(range(1, 28))
    assert [m.code for m in maps] == list(quorvane.codes(9))
    assert maps[0].index == quorvane.find("9/1")[0].index


def test_find_gives_maps():
    (found,) = quorvane.find("9/8")
    assert (found.order, found.number) == (9, 8)
    assert found.octal == format(found.code, "o")
    assert found.bits == format(found.code, "021b")
    assert repr(found).startswith("<quorvane.Map #")
    # A strip shared by several maps lists every one.
    assert len(quorvane.find("101010101")) >= 2


def test_a_map_s_strip_walk_triangulation_and_record():
    (m,) = quorvane.find("#10")
    assert m.strip() == ("1100101", [1, 2, 6, 7, 7, 4, 2], [3, 4, 5, 3, 6, 5, 1])
    assert m.strip(normalise=True) == ("1101011", [2, 1, 1, 5, 6, 3, 5], [4, 3, 2, 4, 7, 7, 6])
    assert m.record() == "10,7,4,66264,110110010110100,1100101,1 2 6 7 7 4 2,3 4 5 3 6 5 1"
    assert m.record("text") == "  10    4 110110010110100 (66264o)"
    triangles = m.triangulation()
    assert len(triangles) == 5 and triangles[0] == (1, 2, 3)
    walk = m.walk()
    assert len(walk) == 15 and walk[0] == (0.0, 0.0)


def test_pictures_templates_and_flexing(tmp_path):
    (m,) = quorvane.find("#1")
    assert "<svg" in m.svg(faces=True)
    line = m.template(str(tmp_path / "t.pdf"), side_mm=30)
    assert line.startswith("Folding template of #1 (n=3 #1)")
    assert (tmp_path / "t.pdf").read_bytes()[:4] == b"%PDF"
    flexagon = m.flex()
    assert flexagon.traverse() == "P>P>P"
    assert len(flexagon.states()) == 3
    top = flexagon.faces[0]
    assert flexagon.do("P")
    assert flexagon.faces[0] != top
    # It opens at every other corner: not again at the same one.
    assert not flexagon.do("P")
    assert flexagon.do(">P")


def test_maps_beyond_the_table(tmp_path):
    codes21 = quorvane.codes(21)
    maps = [quorvane.Map.from_code(c, 21) for c in codes21[:3]]
    assert [m.code for m in maps] == list(codes21[:3])
    assert all(m.index is None and m.number is None and m.order == 21 for m in maps)
    # Any reading names the map by its largest one.
    turned = quorvane.Map.from_code(int(codes21[1]) >> 3 | (int(codes21[1]) & 7) << 54, 21)
    assert turned.code == codes21[1]
    # A number past the table's end is the order's K-th code.
    (m,) = quorvane.find("21/7")
    assert (m.code, m.number, m.index) == (codes21[6], 7, None)
    assert repr(m) == "<quorvane.Map " + m.octal + " (n=21 #7)>"
    codes20 = quorvane.codes(20)
    (first_past,) = quorvane.find("20/1000000")
    assert (first_past.code, first_past.index) == (codes20[999999], None)
    assert quorvane.find("20/999999")[0].index == 5800654
    # Below order 21 a code the table holds is the catalogued map.
    assert quorvane.Map.from_code(0o624, 5).index == 3

    assert len(m.strip()[0]) == 21 and len(m.walk()) == 57 and len(m.triangulation()) == 19
    assert m.record().startswith(",21,7," + m.octal + ",")
    assert "<svg" in m.svg(strip=True, complete=True)
    line = m.template(str(tmp_path / "t.pdf"))
    assert line.startswith("Folding template of " + m.octal + " (n=21 #7) written to")
    assert (tmp_path / "t.pdf").read_bytes()[:4] == b"%PDF"
    flexagon = m.flex()
    assert repr(flexagon).startswith("Flexing " + m.octal + " (n=21 #7): ")
    assert len(flexagon.states()) == 39


@pytest.mark.parametrize("call, error, message", [
    (lambda: quorvane.codes(22), ValueError, "there is no order 22"),
    (lambda: quorvane.count(2), ValueError, "there is no order 2"),
    (lambda: quorvane.maps(20), ValueError, "beyond the table limit"),
    (lambda: quorvane.find("7777"), ValueError, "is no walk"),
    (lambda: quorvane.find("99/1"), ValueError, "there is no order 99"),
    (lambda: quorvane.find("#1")[0].record("xml"), ValueError, "no record format"),
    (lambda: quorvane.find("#1")[0].template("/tmp/x.pdf", side_mm=1e9), ValueError,
     "from 10 to 150"),
    (lambda: quorvane.find("#1")[0].template("/tmp/x.pdf", paper="a3"), ValueError, "no paper"),
    (lambda: quorvane.find("#1")[0].template("/no/such/folder/x.pdf"), OSError, "Cannot write"),
    (lambda: quorvane.find("#1")[0].flex().do("PQ"), ValueError, "Q"),
    (lambda: quorvane.Map.from_code(0o624, 21), ValueError, "624 is no walk of order 21"),
    (lambda: quorvane.Map.from_code(0o624, 22), ValueError, "there is no order 22"),
    (lambda: quorvane.find("21/42080171"), ValueError, "order 21 has 42080170 maps"),
    (lambda: quorvane.find("1252525252524777777")[0].record(), ValueError, "not known"),
])
def test_bad_input_raises_with_the_program_s_message(call, error, message):
    with pytest.raises(error, match=message):
        call()
