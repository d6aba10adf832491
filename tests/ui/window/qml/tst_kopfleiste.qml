import QtQuick
import QtTest
import Brisko

// The header bar's fill by its mode: blue for a picker box, dark grey for
// every other mode.
TestCase {
    id: testCase
    name: "Kopfleiste"

    Component {
        id: kopf
        HeaderPanel {}
    }

    function test_farbe_data() {
        return [
            {tag: "0 dark grey", modus: 0, farbe: "#3d3c3c"},
            {tag: "1 blue", modus: 1, farbe: "#0079ca"},
            {tag: "2 dark grey", modus: 2, farbe: "#3d3c3c"},
            {tag: "3 as 0", modus: 3, farbe: "#3d3c3c"},
            {tag: "4 as 0", modus: 4, farbe: "#3d3c3c"}
        ]
    }
    function test_farbe(d) {
        const k = createTemporaryObject(kopf, testCase, {modus: d.modus})
        verify(k)
        compare(k.color.toString(), d.farbe)
    }
}
