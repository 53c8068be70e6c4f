<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>PatternDialog</name>
    <message>
        <source>Развертка в масштабе</source>
        <translation>Flat pattern to scale</translation>
    </message>
    <message>
        <source>Подобрать</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Сохранить DXF</source>
        <translation>Save DXF</translation>
    </message>
    <message>
        <source>Сохранить PDF (1:1)</source>
        <translation>Save PDF (1:1)</translation>
    </message>
    <message>
        <source>Сохранить SVG</source>
        <translation>Save SVG</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Число сегментов:</source>
        <translation>Segments:</translation>
    </message>
    <message>
        <source>Припуск на шов, мм:</source>
        <translation>Seam allowance, mm:</translation>
    </message>
    <message>
        <source>Лист Ш × Д, мм:</source>
        <translation>Sheet W × L, mm:</translation>
    </message>
    <message>
        <source>Rk = %1 мм</source>
        <translation>Rk = %1 mm</translation>
    </message>
    <message>
        <source>Rkm = %1 мм</source>
        <translation>Rkm = %1 mm</translation>
    </message>
    <message>
        <source>B1 × B2 = %1 × %2 мм</source>
        <translation>B1 × B2 = %1 × %2 mm</translation>
    </message>
    <message>
        <source>Сегмент 1 из %1, припуск %2 мм</source>
        <translation>Segment 1 of %1, allowance %2 mm</translation>
    </message>
    <message>
        <source>Записан файл «%1».</source>
        <translation>Wrote the file “%1”.</translation>
    </message>
    <message>
        <source>В папку «%1» записаны файлы:</source>
        <translation>Wrote these files into the folder “%1”:</translation>
    </message>
    <message>
        <source>по короткой образующей</source>
        <translation>on the shortest generator</translation>
    </message>
    <message>
        <source>по длинной образующей</source>
        <translation>on the longest generator</translation>
    </message>
    <message>
        <source>Линии гиба:</source>
        <translation>Bend lines:</translation>
    </message>
    <message>
        <source>Раскрой</source>
        <translation>Nesting</translation>
    </message>
    <message>
        <source>Подобрать по листам</source>
        <translation>Fit to sheets</translation>
    </message>
    <message>
        <source>Сохранить раскрой</source>
        <translation>Save nesting</translation>
    </message>
    <message>
        <source>Папка для файлов раскроя</source>
        <translation>Folder for the nesting's files</translation>
    </message>
    <message>
        <source>Смещение осей e, мм:</source>
        <translation>Axis offset e, mm:</translation>
    </message>
    <message>
        <source>Шов:</source>
        <translation>Seam:</translation>
    </message>
    <message>
        <source>Количество, шт:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Зазор, мм:</source>
        <translation>Gap, mm:</translation>
    </message>
    <message>
        <source>Поле, мм:</source>
        <translation>Margin, mm:</translation>
    </message>
    <message>
        <source>Раскрой: идет раскладка деталей…</source>
        <translation>Nesting: placing the parts…</translation>
    </message>
    <message>
        <source>Угол развертки Θ = %1°</source>
        <translation>Development angle Θ = %1°</translation>
    </message>
    <message>
        <source>Образующие: %1 и %2 мм</source>
        <translation>Generators: %1 and %2 mm</translation>
    </message>
    <message>
        <source>Развертка: %1 × %2 мм</source>
        <translation>Development: %1 × %2 mm</translation>
    </message>
    <message>
        <source>Сегменты 1–%1 в ряд, припуск %2 мм</source>
        <translation>Segments 1–%1 side by side, allowance %2 mm</translation>
    </message>
    <message>
        <source>Раскладка %1 × %2</source>
        <translation>Layout %1 × %2</translation>
    </message>
</context>
<context>
    <name>ShowModalBox</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Файл  &quot;%1&quot;</source>
        <translation>File &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Файл результатов создан</source>
        <translation>Report file written</translation>
    </message>
    <message>
        <source>Файл результатов расчета пишется на русском языке, как и его имя</source>
        <translation>The calculation report is written in Russian, and so is its name</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Программа Qir_KVELMANTOR
&quot;Переход прямой с круглого сечения на круглое&quot;.
Разработчики: команда проекта Perekhod.
Связь с разработчиками: раздел замечаний (issues)
в репозитории проекта Perekhod.
Программа распространяется бесплатно: ее можно
свободно использовать, копировать и передавать другим.
Программа предоставляется &quot;как есть&quot;, без каких-либо
гарантий. Разработчики не несут ответственности
за убытки, возникшие в результате использования
программы. Перед изготовлением изделия проверьте
результаты расчета.

ВНИМАНИЕ!. Файл описания работы программы может появится
в той же папке, где расположен ехе-файл программы.
Создать файл описания работы?</source>
        <translation>Qir_KVELMANTOR
&quot;Straight round-to-round transition&quot;.
Developers: the Perekhod project team.
Contact the developers in the issues section
of the Perekhod project&apos;s repository.
The program is free of charge: you may freely
use it, copy it and pass it on to others.
The program is provided &quot;as is&quot;, without any
warranty. The developers accept no liability
for losses arising from the use of the
program. Check the results of the calculation
before you make the part.

NOTE: the guide file is written into the folder
the program was started in (usually that of its exe file).
Write the guide file?</translation>
    </message>
    <message>
        <source>Надеюсь, Вы довольны результатами работы программы. Успехов!</source>
        <translation>I hope you are pleased with the program&apos;s results. Good luck!</translation>
    </message>
    <message>
        <source>После ввода диаметров при одинарном щелчке (one click) по изображению перехода в окне ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и потерь давления в переходе</source>
        <translation>Once both diameters are entered, a single click on the picture of the transition puts into the height field the height that is best for the overall size and the pressure loss in the transition</translation>
    </message>
    <message>
        <source>После ввода диаметров при одинарном щелчке (one click) по изображениюперехода в окне ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и потерь давления в переходе</source>
        <translation>Once both diameters are entered, a single click on the picture of the transition puts into the height field the height that is best for the overall size and the pressure loss in the transition</translation>
    </message>
    <message>
        <source>Введите размеры перехода (в мм) :</source>
        <translation>Enter the dimensions of the transition (in mm):</translation>
    </message>
    <message>
        <source>Программу разработала команда проекта Perekhod. Успешной работы!</source>
        <translation>The program was made by the Perekhod project team. Good work!</translation>
    </message>
    <message>
        <source>Объектные привязки:</source>
        <translation>Object snaps:</translation>
    </message>
    <message>
        <source>Рассчитать развертку</source>
        <translation>Calculate the flat pattern</translation>
    </message>
    <message>
        <source>Файл развертки &quot;по точкам&quot;</source>
        <translation>Point-by-point script file</translation>
    </message>
    <message>
        <source>Новый расчет развертки</source>
        <translation>New calculation</translation>
    </message>
    <message>
        <source>Файл результатов расчета</source>
        <translation>Calculation report file</translation>
    </message>
    <message>
        <source>Число, определяющее объектные привязки (Object Snap)</source>
        <translation>The number that sets the object snaps (Object Snap)</translation>
    </message>
    <message>
        <source>Шаблон и DXF…</source>
        <translation>Template, DXF…</translation>
    </message>
    <message>
        <source>Переход прямой с круглого сечения на круглое</source>
        <translation>Straight round-to-round transition</translation>
    </message>
</context>
</TS>
